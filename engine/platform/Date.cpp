/*
 * Converts between calendar dates and plain counts of days or milliseconds, so that date
 * arithmetic becomes integer arithmetic. AddDays, WeekdayOf and the millisecond functions all rest
 * on the two day-count conversions, which must stay exact inverses for valid dates.
 */
#include "engine/platform/Date.h"

namespace engine {

namespace {
constexpr std::int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

// Floor division, so days before the epoch land on the day they belong to.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
} // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(const Date& date) { return date.day >= 1 && date.day <= DaysInMonth(date.year, date.month); }

// Civil-date conversions over 400-year eras, with March as the first month of the
// computing year so the leap day falls at its end.
std::int64_t DaysSinceEpoch(const Date& date) {
    // January and February belong to the computing year before. For 1970-01-01, y is 1969, the era
    // 4, the year of the era 369 and the day of the year 306; the sum is 719468, so the result is
    // 0.
    const std::int64_t y = static_cast<std::int64_t>(date.year) - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = (date.month + 9) % 12;
    // (153 * m + 2) / 5 gives the days before month m counted from March: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

Date DateFromDaysSinceEpoch(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // The corrections take out leap days, so the last day of an era, 146096, gives 145999 / 365 =
    // 399 and not 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    Date date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

Date AddDays(const Date& date, std::int64_t days) { return DateFromDaysSinceEpoch(DaysSinceEpoch(date) + days); }

// Adding 7 lifts the negative remainder of earlier days: day -1 gives (-1 + 7 + 4) % 7 = 3,
// Wednesday.
Weekday WeekdayOf(const Date& date) {
    // 1970-01-01 was a Thursday.
    const std::int64_t index = (DaysSinceEpoch(date) % 7 + 7 + 4) % 7;
    return static_cast<Weekday>(index);
}

std::int64_t MillisecondsSinceEpoch(const DateTime& time) {
    return DaysSinceEpoch(time.date) * kMillisecondsPerDay +
           ((static_cast<std::int64_t>(time.hour) * 60 + time.minute) * 60 + time.second) * 1000 + time.millisecond;
}

DateTime DateTimeFromMillisecondsSinceEpoch(std::int64_t milliseconds) {
    // Floor division keeps rest from going negative: -1 becomes day -1 with 86399999 left, which
    // is 1969-12-31 23:59:59.999.
    const std::int64_t days = FloorDiv(milliseconds, kMillisecondsPerDay);
    std::int64_t rest = milliseconds - days * kMillisecondsPerDay;
    DateTime time;
    time.date = DateFromDaysSinceEpoch(days);
    time.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    time.second = static_cast<int>(rest % 60);
    rest /= 60;
    time.minute = static_cast<int>(rest % 60);
    time.hour = static_cast<int>(rest / 60);
    return time;
}

} // namespace engine
