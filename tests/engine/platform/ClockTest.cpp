/*
 * Drives a clock by hand to check that it carries time across calendar ends and keeps its realtime
 * counter apart from the wall time. The last test swaps the process-wide clock and puts the system
 * one back.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(FakeClock, MovesForwardAndBackAcrossDayMonthAndYearEnds) {
    engine::FakeClock clock({{2026, 12, 31}, 23, 30, 0, 0});
    clock.AdvanceLocal(45min);
    EXPECT_EQ(clock.LocalNow(), (engine::DateTime{{2027, 1, 1}, 0, 15, 0, 0}));
    // Two days back from 1 January 00:15 crosses the year end again and keeps the time of day.
    clock.AdvanceLocal(-24h * 2);
    EXPECT_EQ(clock.LocalNow(), (engine::DateTime{{2026, 12, 30}, 0, 15, 0, 0}));
    EXPECT_EQ(clock.Today(), (engine::Date{2026, 12, 30}));
    // The last millisecond of 28 February in a leap year, so one more must reach the 29th.
    clock.SetLocalNow({{2024, 2, 28}, 23, 59, 59, 999});
    clock.AdvanceLocal(1ms);
    EXPECT_EQ(clock.Today(), (engine::Date{2024, 2, 29}));
}

TEST(FakeClock, RealtimeIsIndependentOfTheWallClock) {
    engine::FakeClock clock;
    clock.AdvanceRealtime(1.5);
    clock.AdvanceLocal(-10h);
    EXPECT_EQ(clock.RealtimeSeconds(), 1.5);
    clock.SetRealtime(10.0);
    EXPECT_EQ(clock.RealtimeSeconds(), 10.0);
}

TEST(Clock, InstalledClockServesUntilTheSystemClockIsPutBack) {
    auto fake = std::make_shared<engine::FakeClock>(engine::DateTime{{2030, 6, 1}, 8, 0, 0, 0});
    engine::Clock::Install(fake);
    EXPECT_EQ(engine::Clock::Current().Today(), (engine::Date{2030, 6, 1}));
    fake->AdvanceLocal(24h);
    EXPECT_EQ(engine::Clock::Current().Today(), (engine::Date{2030, 6, 2}));
    // The installed clock is shared by the process, so the fake must not stay for later tests.
    engine::Clock::Install(nullptr);
    EXPECT_NE(dynamic_cast<engine::SystemClock*>(&engine::Clock::Current()), nullptr);
    EXPECT_TRUE(engine::IsValidDate(engine::Clock::Current().Today()));
}

} // namespace
