/*
 * Checks the timers that keep their state as date texts in the preference store: a daily trigger,
 * a daily gift that waits to be taken, a countdown, and the time elapsed since a start. A test
 * moves the fake clock, calls the helper, and looks at both the callbacks and the stored text. The
 * texts are written and read in the current culture, so one left by another culture, or one that
 * is damaged, counts as missing and is logged as a warning.
 */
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
class FakeDevice : public ::testing::Test {
protected:
    // Everything a timer depends on is replaced before each test: an empty store, the fake clock,
    // and a culture with a known long date form. The starting moment is 14 March 2026, 09:30, from
    // which the times expected below are worked out.
    void SetUp() override {
        PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        engine::Clock::Install(clock);
        engine::Culture::Install(engine::Culture::EnglishUnitedStates());
        SetToday({2026, 3, 14}, 9);
    }
    // Clock and culture are shared by the process and have to be put back. The store needs no such
    // step here, as the next SetUp installs a new one.
    void TearDown() override {
        engine::Clock::Install(nullptr);
        engine::Culture::Install(engine::Culture::Invariant());
    }

    // The minute is fixed at 30, so hour 0 means half past midnight.
    void SetToday(Date date, int hour = 12) { clock->SetLocalNow({date, hour, 30, 0, 0}); }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
};

// Counts how often the daily trigger calls back, and checks during the callback that the stored
// day has not been replaced yet.
class DailyGiftTest : public FakeDevice {
protected:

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
        // Read before the trigger runs, because the trigger itself may overwrite the entry.
        before = PlayerPrefs::GetString(kKey);
        return Fire();
    }

    // The stored day as it was before the call. The callback compares the entry with it, so it has
    // to be set before Fire runs.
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
    // The steps build on each other through the stored day, so their order matters. After 22 March
    // is stored, a clock set back to the 20th neither fires nor rewrites the entry, the 22nd is
    // not later than the stored day either, and the 23rd fires again. A gap of several days still
    // gives a single call.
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
    // All of these fail to read as a United States long date. The third has the right form, but 14
    // March 2026 is a Saturday.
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
        // The second call on the same day stays quiet, which shows that the unreadable text was
        // replaced by one that can be read back.
        EXPECT_EQ(FireAfter({2026, 3, 14}), 0);
    }
}

TEST_F(DailyGiftTest, KeysAreIndependentAndAnEmptyCallbackIsAllowed) {
    // With no callback the day is stored all the same. It is stored under its own key, so the
    // other key still fires on that day.
    TimerUtils::DailyGift("other", {});
    EXPECT_EQ(PlayerPrefs::GetString("other"), "Saturday, March 14, 2026");
    EXPECT_EQ(FireAfter({2026, 3, 14}), 1);
}

// ---------------------------------------------------------------- a gift that waits to be taken

class GiftInDayTest : public FakeDevice {
protected:
    static constexpr std::string_view kGift = "GiftKey";

    // Returns how many times one call offered the gift. Taking it is a separate step, done with
    // SetGiftInDayReceived.
    int Offer() {
        int calls = 0;
        TimerUtils::GiftInDay(kGift, [&](std::string_view key) {
            EXPECT_EQ(key, kGift);
            ++calls;
        });
        return calls;
    }
};

TEST_F(GiftInDayTest, AnUntakenGiftIsOfferedAtEveryCallUntilTakenAndAgainOnTheNextDay) {
    struct Step {
        const char* name;
        Date today;
        int hour;
        bool take;  // the player takes the gift after this call
        int calls;
        const char* stored;
    };
    // Two entries decide the outcome: the day under the key, and a mark under the key plus "_a"
    // that is 1 once the gift is taken. The gift is taken in the second step, so the third offers
    // nothing, and 15 March stores the new day and clears the mark. Setting the clock back to the
    // 13th is not a new day, so the taken gift stays taken.
    const Step steps[] = {
        {"first use", {2026, 3, 14}, 9, false, 1, "Saturday, March 14, 2026"},
        {"not taken: offered again", {2026, 3, 14}, 10, true, 1, "Saturday, March 14, 2026"},
        {"taken: nothing more today", {2026, 3, 14}, 23, false, 0, "Saturday, March 14, 2026"},
        {"next day", {2026, 3, 15}, 0, false, 1, "Sunday, March 15, 2026"},
        {"still untaken later that day", {2026, 3, 15}, 18, true, 1, "Sunday, March 15, 2026"},
        {"clock set back after taking", {2026, 3, 13}, 12, false, 0, "Sunday, March 15, 2026"},
        {"a week later: one new day", {2026, 3, 22}, 12, false, 1, "Sunday, March 22, 2026"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        SetToday(s.today, s.hour);
        EXPECT_EQ(Offer(), s.calls);
        // Taken after the count is checked, so it affects the following steps and not this one.
        if (s.take) TimerUtils::SetGiftInDayReceived(kGift);
        EXPECT_EQ(PlayerPrefs::GetString(kGift), s.stored);
    }
    // The last step was a new day whose gift was not taken. The two checks together show that the
    // mark is written as 0 rather than removed.
    EXPECT_EQ(PlayerPrefs::GetInt("GiftKey_a"), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("GiftKey_a"));
}

TEST_F(GiftInDayTest, AnUnreadableStoredDayCountsAsMissingAndClearsTheMark) {
    engine::LogCapture log;
    PlayerPrefs::SetString(kGift, "samedi 14 mars 2026");
    // With this mark in place a readable entry for today would offer nothing. The offer below
    // shows that an unreadable day also resets the mark.
    PlayerPrefs::SetInt("GiftKey_a", 1);
    EXPECT_EQ(Offer(), 1);
    EXPECT_EQ(PlayerPrefs::GetString(kGift), "Saturday, March 14, 2026");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a date in the current culture"));
    TimerUtils::SetGiftInDayReceived(kGift);
    EXPECT_EQ(Offer(), 0);
}

// ---------------------------------------------------------------- countdowns and elapsed time

class StartTimeTest : public FakeDevice {
protected:
    static constexpr std::string_view kTimer = "TimerKey";

    // What one CountDownTime call reports: the seconds left, or -1 for the end.
    double CountDown(double time = 60) {
        // -2 means that neither callback ran, so it cannot be confused with a number of seconds
        // left or with the -1 for the end.
        double reported = -2;
        int calls = 0;
        // The helper either reports the seconds left through the first callback or the end through
        // the second. Both raise the same counter, so a call that did both would be caught.
        TimerUtils::CountDownTime(
            kTimer, time,
            [&](double left) {
                reported = left;
                ++calls;
            },
            [&] {
                reported = -1;
                ++calls;
            });
        EXPECT_EQ(calls, 1) << "exactly one callback a call";
        return reported;
    }
    void Advance(std::chrono::milliseconds amount) { clock->AdvanceLocal(amount); }
};

using namespace std::chrono_literals;

TEST_F(StartTimeTest, ACountdownReportsTheSecondsLeftThenItsEndUntilResetOrDeleted) {
    EXPECT_DOUBLE_EQ(CountDown(), 60.0) << "the first call starts it";
    EXPECT_EQ(PlayerPrefs::GetString(kTimer), "Saturday, March 14, 2026 09:30:00");
    struct Step {
        const char* name;
        std::chrono::milliseconds advance;
        double reported;
    };
    // The advances add up: 10 s + 49.5 s leaves 0.5 s, and another 0.5 s makes exactly 60, which
    // counts as the end and not as zero seconds left. The start stays stored, so an hour later the
    // end is reported again.
    const Step steps[] = {
        {"ten seconds in", 10s, 50.0},
        {"half a second before the end", 49500ms, 0.5},
        {"at the end", 500ms, -1},
        {"the end is reported again", 1h, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Advance(s.advance);
        EXPECT_DOUBLE_EQ(CountDown(), s.reported);
    }

    TimerUtils::InitCountdown(kTimer);
    EXPECT_DOUBLE_EQ(CountDown(), -1) << "init keeps a start that is stored";
    // Unlike init, reset replaces a stored start with the present moment, so 15 s later 45 s are
    // left.
    TimerUtils::ResetCountDown(kTimer);
    Advance(15s);
    EXPECT_DOUBLE_EQ(CountDown(), 45.0);
    TimerUtils::DeleteCountDown(kTimer);
    EXPECT_FALSE(PlayerPrefs::HasKey(kTimer));
    // These 15 s fall between the deletion and the new start and must not count. Only the 5 s
    // after init do, which leaves 55.
    Advance(15s);
    TimerUtils::InitCountdown(kTimer);
    Advance(5s);
    EXPECT_DOUBLE_EQ(CountDown(), 55.0);
}

TEST_F(StartTimeTest, AClockSetBackNeverLeavesMoreThanTheCountdownAndAnUnreadableStartBeginsAgain) {
    TimerUtils::InitCountdown(kTimer);
    // The start now lies two hours in the future. Plain subtraction would give 7260 s left, so the
    // result is held at the full 60.
    Advance(-2h);
    EXPECT_DOUBLE_EQ(CountDown(), 60.0);
    Advance(2h + 20s);
    EXPECT_DOUBLE_EQ(CountDown(), 40.0) << "the stored start is still the first one";

    // In turn: no date at all, a date without a time, an hour that does not exist, the invariant
    // order of day and month, and a time with a one-digit hour and no seconds.
    const char* unreadable[] = {"soon", "Saturday, March 14, 2026", "Saturday, March 14, 2026 25:00:00",
                                "Saturday, 14 March 2026 09:30:00", "Saturday, March 14, 2026 9:30"};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        PlayerPrefs::SetString(kTimer, text);
        EXPECT_DOUBLE_EQ(CountDown(), 60.0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a date in the current culture"));
        Advance(1s);
        // One second less shows that the call above stored a readable start. Had the bad text
        // stayed, the countdown would begin at 60 again.
        EXPECT_DOUBLE_EQ(CountDown(), 59.0);
    }
}

TEST_F(StartTimeTest, TheGameTimeIsTheWallTimeSinceItsStart) {
    EXPECT_EQ(TimerUtils::GetTimeGame(kTimer), 0ms) << "nothing stored";
    EXPECT_FALSE(PlayerPrefs::HasKey(kTimer)) << "reading stores nothing";
    TimerUtils::SetTimeGame(kTimer);
    Advance(90s);
    EXPECT_EQ(TimerUtils::GetTimeGame(kTimer), 90s);
    // The result is the whole span: a full day is added to the 90 s rather than dropped.
    Advance(24h);
    EXPECT_EQ(TimerUtils::GetTimeGame(kTimer), 24h + 90s);
    TimerUtils::SetTimeGame(kTimer);
    Advance(3s);
    EXPECT_EQ(TimerUtils::GetTimeGame(kTimer), 3s) << "a new start replaces the old";
    // The clock is now before the stored start, and the result is held at zero instead of going
    // negative.
    Advance(-1h);
    EXPECT_EQ(TimerUtils::GetTimeGame(kTimer), 0ms) << "a start in the future";
    // Resetting removes the start and does not begin a new one, since two hours later the time is
    // still zero.
    TimerUtils::ResetTimeGame(kTimer);
    Advance(2h);
    EXPECT_EQ(TimerUtils::GetTimeGame(kTimer), 0ms);

    engine::LogCapture log;
    engine::Culture::Install(engine::Culture::Invariant());
    TimerUtils::SetTimeGame(kTimer);
    // The clock after the moves above: 09:30:00 plus 90 s, 24 h and 3 s is 09:31:33 on the 15th,
    // and one hour back and two forward make it 10:31:33.
    EXPECT_EQ(PlayerPrefs::GetString(kTimer), "Sunday, 15 March 2026 10:31:33");
    // Only the culture changes here, not the entry. The invariant form puts the day before the
    // month, so the text cannot be read and the 10 s that pass are not reported.
    engine::Culture::Install(engine::Culture::EnglishUnitedStates());
    Advance(10s);
    EXPECT_EQ(TimerUtils::GetTimeGame(kTimer), 0ms) << "another culture's text counts as missing";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a date in the current culture"));
}

} // namespace
