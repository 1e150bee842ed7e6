/*
 * Checks the text helpers: time spans cut into padded parts, gold amounts with grouped digits, and
 * random identifiers. The span tests need no setup. The gold and identifier tests install a
 * culture or a random generator that is shared by the whole process, and put the default back at
 * the end.
 */
#include "game/foundation/StringUtils.h"

#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/platform/Culture.h"
#include "engine/platform/Random.h"

namespace {

TEST(StringUtils, MinutesAndSecondsDropWholeHours) {
    struct Case {
        int second;
        const char* text;
    };
    // 3725 s is 1 h 2 min 5 s, and the hour is dropped to leave "02:05". For a negative span each
    // part carries its own sign.
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{3599, "59:59"}, Case{3600, "00:00"}, Case{3725, "02:05"},
                          Case{-65, "-01:-05"}}) {
        EXPECT_EQ(StringUtils::ConvertSecondTo_M_S(c.second), c.text) << c.second;
    }
}

TEST(StringUtils, OtherSpanFormats) {
    EXPECT_EQ(StringUtils::ConvertSecondTo_H_M_S(3725), "01:02:05");
    EXPECT_EQ(StringUtils::ConvertSecondTo_H_M_S(90000), "01:00:00"); // a day and an hour: the hours part is 1
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(StringUtils::ConvertSecondTo_D_H_M_S(90061.0f), "01:01:01:01");
    EXPECT_EQ(StringUtils::ConvertSecondTo_M_S_MS(65.25f), "01:05:250");
    EXPECT_EQ(StringUtils::ConvertSecondTo_M_S_MS(0.0004f), "00:00:000");
    // 0.0996 s is 99.6 ms and rounds up to 100, while the 0.4 ms above rounds down to 0.
    EXPECT_EQ(StringUtils::ConvertSecondTo_M_S_MS(0.0996f), "00:00:100"); // rounded to the millisecond
    EXPECT_EQ(StringUtils::ConvertSecondTo_M_Single(125.0f), "2");
    EXPECT_EQ(StringUtils::ConvertSecondTo_S(125.0f), "05");
    EXPECT_EQ(StringUtils::ConvertSecondTo_M(125.0f), "02");
    // Values that no time span can hold give a zero span instead of an overflow.
    for (float odd : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()}) {
        EXPECT_EQ(StringUtils::ConvertSecondTo_D_H_M_S(odd), "00:00:00:00") << odd;
    }
}

TEST(StringUtils, GoldIsGroupedWithTheCurrentCulturesSeparator) {
    EXPECT_EQ(StringUtils::FormatCurrency(30000), "30,000");
    std::array<std::string, 12> months{"januar", "februar", "marts", "april", "maj", "juni", "juli", "august", "september", "oktober", "november", "december"};
    std::array<std::string, 7> weekdays{"søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"};
    // The last argument is the group separator, the only part of this culture that the amounts
    // depend on. An amount below 1000, such as 500, gets none.
    engine::Culture::Install(engine::Culture("da-DK", "dddd d. MMMM yyyy", months, weekdays, "."));
    EXPECT_EQ(StringUtils::FormatCurrency(30000), "30.000");
    EXPECT_EQ(StringUtils::FormatCurrency(500), "500");
    EXPECT_EQ(StringUtils::FormatCurrency(11000000), "11.000.000");
    engine::Culture::Install(engine::Culture::Invariant());
}

TEST(StringUtils, UniqueIdsAreFifteenHexDigits) {
    engine::Random::Install(std::make_shared<engine::Random>(7));
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = StringUtils::GenerateUniqueId();
        ASSERT_EQ(id.size(), 15u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        // In a random identifier written without hyphens the version digit comes thirteenth, at
        // index 12, so it falls within the fifteen digits kept.
        EXPECT_EQ(id[12], '4'); // the version digit of a random identifier
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
    engine::Random::Install(nullptr);
}

} // namespace
