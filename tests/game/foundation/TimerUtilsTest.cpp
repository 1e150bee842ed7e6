#include "game/foundation/TimerUtils.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/core/Log.h"

namespace {

using engine::Date;
using engine::PlayerPrefs;

constexpr std::string_view kKey = "DailyRewardKey";

// A device on a fake wall clock in the United States English culture.
class DailyGiftTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        engine::Clock::Install(clock);
        engine::Culture::Install(engine::Culture::EnglishUnitedStates());
        SetToday({2026, 3, 14}, 9);
    }
    void TearDown() override {
        engine::Clock::Install(nullptr);
        engine::Culture::Install(engine::Culture::Invariant());
    }

    void SetToday(Date date, int hour = 12) { clock->SetLocalNow({date, hour, 30, 0, 0}); }

    // Runs the trigger; gives how many times the callback ran.
    int Fire() {
        int calls = 0;
        TimerUtils::DailyGift(kKey, [&](std::string_view key) {
            EXPECT_EQ(key, kKey);
            // The new date is stored only after the callback.
            EXPECT_EQ(PlayerPrefs::GetString(kKey), before);
            ++calls;
        });
        return calls;
    }
    int FireAfter(Date date, int hour = 12) {
        SetToday(date, hour);
        before = PlayerPrefs::GetString(kKey);
        return Fire();
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::string before;
};

TEST_F(DailyGiftTest, FiresOncePerNewCalendarDay) {
    struct Step {
        const char* name;
        Date today;
        int hour;
        int calls;
        const char* stored;
    };
    const Step steps[] = {
        {"first use", {2026, 3, 14}, 9, 1, "Saturday, March 14, 2026"},
        {"same day, later hour", {2026, 3, 14}, 23, 0, "Saturday, March 14, 2026"},
        {"next day, just after midnight", {2026, 3, 15}, 0, 1, "Sunday, March 15, 2026"},
        {"a week later: still one", {2026, 3, 22}, 12, 1, "Sunday, March 22, 2026"},
        {"clock set back", {2026, 3, 20}, 12, 0, "Sunday, March 22, 2026"},
        {"still before the stored day", {2026, 3, 22}, 18, 0, "Sunday, March 22, 2026"},
        {"past the stored day again", {2026, 3, 23}, 8, 1, "Monday, March 23, 2026"},
        {"into the next year", {2027, 1, 1}, 8, 1, "Friday, January 1, 2027"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(FireAfter(s.today, s.hour), s.calls);
        EXPECT_EQ(PlayerPrefs::GetString(kKey), s.stored);
    }
}

TEST_F(DailyGiftTest, UnreadableStoredDayCountsAsMissing) {
    struct Case {
        const char* name;
        const char* stored;
    };
    const Case cases[] = {
        {"not a date", "soon"},
        {"another culture's long date", "samedi 14 mars 2026"},
        {"weekday disagrees with the date", "Friday, March 14, 2026"},
        {"invariant form", "Saturday, 14 March 2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        PlayerPrefs::SetString(kKey, c.stored);
        EXPECT_EQ(FireAfter({2026, 3, 14}), 1);
        EXPECT_EQ(PlayerPrefs::GetString(kKey), "Saturday, March 14, 2026");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a date in the current culture"));
        EXPECT_EQ(FireAfter({2026, 3, 14}), 0);
    }
}

TEST_F(DailyGiftTest, KeysAreIndependentAndAnEmptyCallbackIsAllowed) {
    TimerUtils::DailyGift("other", {});
    EXPECT_EQ(PlayerPrefs::GetString("other"), "Saturday, March 14, 2026");
    EXPECT_EQ(FireAfter({2026, 3, 14}), 1);
}

} // namespace
