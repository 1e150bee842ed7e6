/*
 * Checks how a culture turns dates and whole numbers into text and reads long dates back.
 * Formatting and parsing are tested against each other over three decades, then parsing alone is
 * given loose text it must accept and near misses it must refuse. A culture made up in the test
 * shows that pattern, names and separator come from its data. The last test changes the
 * process-wide current culture.
 */
#include "engine/platform/Culture.h"

#include <gtest/gtest.h>

namespace {

using engine::Culture;
using engine::Date;

TEST(Culture, LongDatesOfTheBuiltInCultures) {
    EXPECT_EQ(Culture::Invariant().FormatLongDate({2026, 12, 31}), "Thursday, 31 December 2026");
    EXPECT_EQ(Culture::Invariant().FormatLongDate({2026, 1, 5}), "Monday, 05 January 2026");
    EXPECT_EQ(Culture::EnglishUnitedStates().FormatLongDate({2026, 12, 31}), "Thursday, December 31, 2026");
    EXPECT_EQ(Culture::EnglishUnitedStates().FormatLongDate({2026, 1, 5}), "Monday, January 5, 2026");
    // The year is padded to four digits, so year 33 is written 0033.
    EXPECT_EQ(Culture::Invariant().FormatLongDate({33, 3, 1}), "Tuesday, 01 March 0033");
}

TEST(Culture, EveryDayRoundTripsInEachBuiltInCulture) {
    for (const Culture* culture : {&Culture::Invariant(), &Culture::EnglishUnitedStates()}) {
        // Runs from 1 January 1999 to 31 December 2030, so each month name, weekday and day of the
        // month passes through both directions, leap days included.
        for (Date date{1999, 1, 1}; date.year < 2031; date = engine::AddDays(date, 1)) {
            const std::string text = culture->FormatLongDate(date);
            const auto parsed = culture->ParseLongDate(text);
            ASSERT_TRUE(parsed.has_value()) << culture->Name() << ": " << text;
            ASSERT_EQ(*parsed, date) << culture->Name() << ": " << text;
        }
    }
}

TEST(Culture, ParseToleratesCaseSpacingAndUnpaddedDays) {
    // 3 December takes one digit in the first text and a padded 03 in the second, though the two
    // patterns write it the other way round.
    const Date expected{2026, 12, 3};
    EXPECT_EQ(Culture::Invariant().ParseLongDate("  thursday,  3 DECEMBER 2026\n"), expected);
    EXPECT_EQ(Culture::EnglishUnitedStates().ParseLongDate("Thursday, December 03, 2026"), expected);
}

TEST(Culture, ParseRefusesTextNotInTheCulturesLongForm) {
    struct Case {
        const Culture* culture;
        const char* text;
    };
    // Several cases are wrong in one respect only. 1 January of year 0 would indeed be a Saturday,
    // so that text must fail on its year. 29 February 2026 would roll over to 1 March, which is a
    // Sunday, so the weekday check alone would let it through.
    const Case cases[] = {
        {&Culture::Invariant(), ""},
        {&Culture::Invariant(), "garbage"},
        {&Culture::Invariant(), "\xff\xfe\x00"},
        {&Culture::Invariant(), "Thursday, December 31, 2026"},    // the other culture's form
        {&Culture::EnglishUnitedStates(), "Thursday, 31 December 2026"},
        {&Culture::Invariant(), "Thursday, 32 December 2026"},     // no such day
        {&Culture::Invariant(), "Sunday, 29 February 2026"},       // not a leap year
        {&Culture::Invariant(), "Friday, 00 January 2027"},
        {&Culture::Invariant(), "Friday, 31 December 2026"},       // wrong weekday
        {&Culture::Invariant(), "Thorsday, 31 December 2026"},     // not a weekday name
        {&Culture::Invariant(), "Thursday, 31 Decembre 2026"},
        {&Culture::Invariant(), "Thursday, 31 December 26"},
        {&Culture::Invariant(), "Thursday, 31 December 20260"},
        {&Culture::Invariant(), "Thursday, 031 December 2026"},
        {&Culture::Invariant(), "Thursday, 31 December 2026 10:00"},
        {&Culture::Invariant(), "Thursday 31 December 2026"},
        {&Culture::Invariant(), "Thursday, 31 December"},
        {&Culture::EnglishUnitedStates(), "Thursday, December 31 2026"},
        {&Culture::EnglishUnitedStates(), "Saturday, January 1, 0000"},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.culture->ParseLongDate(c.text).has_value()) << c.culture->Name() << ": " << c.text;
}

TEST(Culture, WholeNumbersAreGroupedByThousands) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // INT64_MIN has no positive counterpart in 64 bits, so code that negates the value before
    // grouping its digits would overflow on it. -999 shows that the sign does not count as a
    // digit: no separator follows it.
    const Case cases[] = {
        {0, "0"},           {7, "7"},         {999, "999"},           {1000, "1,000"},
        {30000, "30,000"},  {123456, "123,456"}, {1234567, "1,234,567"}, {-30000, "-30,000"},
        {-999, "-999"},     {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::Invariant().FormatGrouped(c.value), c.text) << c.value;
    EXPECT_EQ(Culture::EnglishUnitedStates().GroupSeparator(), ",");

    // The month names are digits, so MM here must mean the month's number with padding, and the
    // pattern has no weekday to write or to check when parsing.
    const Culture spaced("test", "dd MM yyyy", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
                         {"a", "b", "c", "d", "e", "f", "g"}, " ");
    EXPECT_EQ(spaced.FormatGrouped(30000), "30 000");
    EXPECT_EQ(spaced.FormatLongDate({2026, 7, 4}), "04 07 2026");
    EXPECT_EQ(spaced.ParseLongDate("4 7 2026"), (Date{2026, 7, 4}));
}

TEST(Culture, InstalledCultureIsCurrentUntilReplaced) {
    Culture::Install(Culture::EnglishUnitedStates());
    EXPECT_EQ(Culture::Current().Name(), "en-US");
    EXPECT_EQ(Culture::Current().FormatLongDate({2026, 12, 31}), "Thursday, December 31, 2026");
    // Ends on the invariant culture so that en-US is not left current for later tests in the same
    // process.
    Culture::Install(Culture::Invariant());
    EXPECT_EQ(Culture::Current().LongDatePattern(), "dddd, dd MMMM yyyy");
}

} // namespace
