#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A day of the proleptic Gregorian calendar, with no time zone.
struct Date {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..DaysInMonth(year, month)

    auto operator<=>(const Date&) const = default;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
bool IsValidDate(const Date& date);

// Days counted from 1970-01-01 (negative before it).
std::int64_t DaysSinceEpoch(const Date& date);
Date DateFromDaysSinceEpoch(std::int64_t days);
Date AddDays(const Date& date, std::int64_t days);
Weekday WeekdayOf(const Date& date);

// A local date and time of day, as the device's wall clock shows it.
struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    auto operator<=>(const DateTime&) const = default;
};

// Milliseconds on the local calendar from 1970-01-01 00:00, and back. Differences
// of two values are elapsed wall time, ignoring daylight-saving shifts.
std::int64_t MillisecondsSinceEpoch(const DateTime& time);
DateTime DateTimeFromMillisecondsSinceEpoch(std::int64_t milliseconds);

} // namespace engine
