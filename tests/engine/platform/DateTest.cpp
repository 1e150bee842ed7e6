/*
 * Checks the calendar arithmetic: leap years, month lengths, weekdays, day counts and the
 * conversion of date-times to milliseconds. Fixed cases pin known values, and a walk over 210
 * years checks the functions against one another. Days and milliseconds are counted from 1 January
 * 1970 and are negative before it.
 */
#include "engine/platform/Date.h"

#include <gtest/gtest.h>

namespace {

using engine::Date;
using engine::Weekday;

TEST(Date, LeapYearsFollowTheGregorianRule) {
    struct Case {
        int year;
        bool leap;
    };
    // 1900 and 2100 divide by 100 but not by 400, so they are common years; 2000 and 2400 divide
    // by 400 and are leap years.
    const Case cases[] = {{2024, true}, {2025, false}, {1900, false}, {2000, true}, {2100, false}, {2400, true}, {4, true}, {1, false}};
    for (const auto& c : cases) EXPECT_EQ(engine::IsLeapYear(c.year), c.leap) << c.year;
}

TEST(Date, MonthLengths) {
    const int lengths2025[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(engine::DaysInMonth(2025, m), lengths2025[m - 1]) << m;
    EXPECT_EQ(engine::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(engine::DaysInMonth(1900, 2), 28);
    // A month outside 1 to 12 has length 0, so no day number can be valid in it.
    EXPECT_EQ(engine::DaysInMonth(2024, 0), 0);
    EXPECT_EQ(engine::DaysInMonth(2024, 13), 0);
    EXPECT_TRUE(engine::IsValidDate({2024, 2, 29}));
    EXPECT_FALSE(engine::IsValidDate({2023, 2, 29}));
    EXPECT_FALSE(engine::IsValidDate({2023, 4, 31}));
    EXPECT_FALSE(engine::IsValidDate({2023, 4, 0}));
}

TEST(Date, WeekdaysOfKnownDays) {
    struct Case {
        Date date;
        Weekday weekday;
    };
    const Case cases[] = {
        {{1970, 1, 1}, Weekday::Thursday},  {{1969, 12, 31}, Weekday::Wednesday}, {{2000, 2, 29}, Weekday::Tuesday},
        {{2026, 12, 31}, Weekday::Thursday}, {{2024, 3, 1}, Weekday::Friday},     {{1, 1, 1}, Weekday::Monday},
        {{9999, 12, 31}, Weekday::Friday},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::WeekdayOf(c.date), c.weekday) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
}

// Walking day by day across leap and century years checks the day count against
// the month lengths and the weekday against a running counter.
TEST(Date, DayCountsWalkTheCalendarWithoutGaps) {
    // The span takes in 1900 and 2100, which have no leap day, and 2000, which has one. It also
    // starts before 1970, so the count runs through negative values and zero.
    Date date{1895, 1, 1};
    std::int64_t days = engine::DaysSinceEpoch(date);
    int weekday = static_cast<int>(engine::WeekdayOf(date));
    while (date.year < 2105) {
        ASSERT_TRUE(engine::IsValidDate(date));
        ASSERT_EQ(engine::DaysSinceEpoch(date), days);
        ASSERT_EQ(engine::DateFromDaysSinceEpoch(days), date);
        ASSERT_EQ(static_cast<int>(engine::WeekdayOf(date)), weekday);
        Date next = date;
        // The next date is worked out from the month lengths alone, which makes it an independent
        // check on AddDays.
        if (++next.day > engine::DaysInMonth(next.year, next.month)) {
            next.day = 1;
            if (++next.month > 12) {
                next.month = 1;
                ++next.year;
            }
        }
        ASSERT_EQ(engine::AddDays(date, 1), next);
        date = next;
        ++days;
        // The counter wraps after seven days, so this relies on the Weekday values being 0 to 6 in
        // calendar order.
        weekday = (weekday + 1) % 7;
    }
}

TEST(Date, DateTimesConvertToMillisecondsAndBack) {
    const engine::DateTime cases[] = {
        {{1970, 1, 1}, 0, 0, 0, 0},
        {{2026, 12, 31}, 23, 59, 59, 999},
        {{1969, 12, 31}, 23, 59, 59, 999},
        {{2024, 2, 29}, 12, 30, 5, 250},
    };
    for (const auto& t : cases) EXPECT_EQ(engine::DateTimeFromMillisecondsSinceEpoch(engine::MillisecondsSinceEpoch(t)), t);
    // One millisecond before the epoch is -1. Converting it back must round down to day -1 at
    // 23:59:59.999; rounding towards zero would give day 0 with a negative time.
    EXPECT_EQ(engine::MillisecondsSinceEpoch({{1969, 12, 31}, 23, 59, 59, 999}), -1);
    EXPECT_EQ(engine::MillisecondsSinceEpoch({{1970, 1, 2}, 0, 0, 0, 0}), 86'400'000);
}

} // namespace
