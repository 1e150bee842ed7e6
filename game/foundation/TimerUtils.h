#pragma once

#include <chrono>
#include <functional>
#include <string_view>

// Day triggers, countdowns and elapsed-time counters kept in text preferences, one entry per
// key, read on the device's local wall clock (engine::Clock) in the current culture
// (engine::Culture). They last across runs and follow the wall clock when the player moves it.
//
// Stored forms:
// - a day: the culture's long date text ("Saturday, March 14, 2026");
// - a start time: the long date text, a space and the 24-hour time "HH:mm:ss"
//   ("Saturday, March 14, 2026 09:30:00"); seconds are whole.
// A stored text that does not read in the current culture (another culture wrote it, or it is
// damaged) counts as missing, with a warning.
class TimerUtils {
public:
    using DayCallback = std::function<void(std::string_view key)>;
    using SecondsCallback = std::function<void(double secondsLeft)>;

    // Calls `nextDayCallback(key)` at most once: on the first use, or when today's local
    // date is later than the stored one (however many days have passed). The callback
    // always runs before today's date is stored.
    static void DailyGift(std::string_view key, const DayCallback& nextDayCallback);

    // A daily gift that waits to be taken. When the day stored under `key` is missing or
    // earlier than today, today is stored and the received mark "<key>_a" is cleared; then,
    // while the mark is not set, `nextDayCallback(key)` runs, once per call. So an untaken
    // gift is offered again at every call of the same day, and a taken one on the next day.
    // A clock set back before the stored day changes nothing.
    static void GiftInDay(std::string_view key, const DayCallback& nextDayCallback);
    // Marks today's gift under `key` as taken, until the next day begins.
    static void SetGiftInDayReceived(std::string_view key);

    // A countdown of `time` seconds from the start stored under `key`. A missing start is
    // stored now (InitCountdown). Then exactly one callback runs: `timeCallback(seconds left)`
    // while time is left, else `endTimeCallback()`, at every call after the end until the
    // countdown is reset or deleted. A start in the future (the clock was set back) counts
    // as now, so no more than `time` seconds are ever left.
    static void CountDownTime(std::string_view key, double time, const SecondsCallback& timeCallback,
                              const std::function<void()>& endTimeCallback);
    // Stores now as the start, unless a readable start is stored already.
    static void InitCountdown(std::string_view key);
    // Stores now as the start: the countdown begins again.
    static void ResetCountDown(std::string_view key);
    // Forgets the start; the next CountDownTime begins a new countdown.
    static void DeleteCountDown(std::string_view key);

    // Stores now as the start under `key`, replacing any earlier one.
    static void SetTimeGame(std::string_view key);
    // The wall time elapsed since the start under `key`; zero with no readable start, and
    // zero while the start lies in the future.
    static std::chrono::milliseconds GetTimeGame(std::string_view key);
    // Forgets the start; GetTimeGame gives zero until the next SetTimeGame.
    static void ResetTimeGame(std::string_view key);
};
