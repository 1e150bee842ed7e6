/*
 * Keeps timers as text entries in PlayerPrefs, so their state lives in the store and not in this
 * class. Day triggers compare whole dates, while countdowns and game time read a start back and
 * subtract it from the clock. Empty and unreadable text both come back as no value, and callers
 * then begin afresh or report zero. One key should serve one kind of timer, since a day and a
 * start time overwrite each other and do not read as each other.
 */
#include "game/foundation/TimerUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/prefs/PreferenceStore.h"

using engine::PlayerPrefs;

namespace {

// The mark sits beside the day it belongs to: key "gift" has its mark under "gift_a", so no other
// entry may use that name.
std::string ReceivedKey(std::string_view key) { return std::string(key) + "_a"; }

void WarnUnreadable(std::string_view key, const std::string& stored, std::string_view what) {
    engine::Log::Warning(std::string(key) + ": stored " + std::string(what) + " \"" + stored +
                         "\" is not a date in the current culture; counting it as missing");
}

// The stored day under `key`, or none when it is missing or does not read.
std::optional<engine::Date> ReadDay(std::string_view key) {
    const std::string stored = PlayerPrefs::GetString(key);
    if (stored.empty()) return std::nullopt;
    std::optional<engine::Date> day = engine::Culture::Current().ParseLongDate(stored);
    if (!day) WarnUnreadable(key, stored, "day");
    return day;
}

void StoreToday(std::string_view key) {
    PlayerPrefs::SetString(key, engine::Culture::Current().FormatLongDate(engine::Clock::Current().Today()));
}

// Only the date part follows the culture. The clock part is eight characters for in-range fields,
// the length ParseClock demands.
std::string FormatStart(const engine::DateTime& time) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return engine::Culture::Current().FormatLongDate(time.date) + " " + clock;
}

// "HH:mm:ss": two digits each, in range.
bool ParseClock(std::string_view text, engine::DateTime& out) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
    auto field = [&](std::size_t at, int max, int& value) {
        const char* begin = text.data() + at;
        // from_chars stops at the first character that is not a digit, so the end check rejects
        // "9x". It does accept a minus sign, so "-5" gets past that check and is caught by the
        // test for negative values.
        auto [end, error] = std::from_chars(begin, begin + 2, value);
        return error == std::errc() && end == begin + 2 && value >= 0 && value <= max;
    };
    return field(0, 23, out.hour) && field(3, 59, out.minute) && field(6, 59, out.second);
}

std::optional<engine::DateTime> ParseStart(std::string_view text) {
    // The long date has spaces of its own, so the split is at the last one: "Saturday, March 14,
    // 2026" and "09:30:00".
    const std::size_t space = text.rfind(' ');
    if (space == std::string_view::npos) return std::nullopt;
    engine::DateTime time;
    if (!ParseClock(text.substr(space + 1), time)) return std::nullopt;
    std::optional<engine::Date> date = engine::Culture::Current().ParseLongDate(text.substr(0, space));
    if (!date) return std::nullopt;
    time.date = *date;
    return time;
}

std::optional<engine::DateTime> ReadStart(std::string_view key) {
    const std::string stored = PlayerPrefs::GetString(key);
    if (stored.empty()) return std::nullopt;
    std::optional<engine::DateTime> start = ParseStart(stored);
    if (!start) WarnUnreadable(key, stored, "start time");
    return start;
}

// The wall clock now, to the whole second as a start is stored.
engine::DateTime NowToTheSecond() {
    engine::DateTime now = engine::Clock::Current().LocalNow();
    // The stored text has no milliseconds, so dropping them makes StoreNow return what a later
    // read will give. A 10-second countdown first called at 09:30:00.700 therefore starts with 9.3
    // seconds left.
    now.millisecond = 0;
    return now;
}

engine::DateTime StoreNow(std::string_view key) {
    const engine::DateTime now = NowToTheSecond();
    PlayerPrefs::SetString(key, FormatStart(now));
    return now;
}

// From `start` to the wall clock now, never negative.
std::chrono::milliseconds ElapsedSince(const engine::DateTime& start) {
    const std::int64_t now = engine::MillisecondsSinceEpoch(engine::Clock::Current().LocalNow());
    return std::chrono::milliseconds(std::max<std::int64_t>(0, now - engine::MillisecondsSinceEpoch(start)));
}

} // namespace

void TimerUtils::DailyGift(std::string_view key, const DayCallback& nextDayCallback) {
    const std::optional<engine::Date> last = ReadDay(key);
    if (last && engine::Clock::Current().Today() <= *last) return;
    if (nextDayCallback) nextDayCallback(key);
    // Until this line the old day is still stored, so the callback must not call DailyGift with
    // the same key, and a callback that throws leaves the gift due. With an empty callback the day
    // is still used up.
    StoreToday(key);
}

void TimerUtils::GiftInDay(std::string_view key, const DayCallback& nextDayCallback) {
    const std::optional<engine::Date> last = ReadDay(key);
    if (!last || engine::Clock::Current().Today() > *last) {
        StoreToday(key);
        PlayerPrefs::SetInt(ReceivedKey(key), 0);
    }
    // The day and mark are settled before the callback runs, so it may call SetGiftInDayReceived
    // itself and the mark stays set.
    if (PlayerPrefs::GetInt(ReceivedKey(key)) != 1 && nextDayCallback) nextDayCallback(key);
}

// Leaves the stored day alone. If this runs on a new day before GiftInDay has seen that day, the
// next GiftInDay clears the mark again.
void TimerUtils::SetGiftInDayReceived(std::string_view key) { PlayerPrefs::SetInt(ReceivedKey(key), 1); }

void TimerUtils::CountDownTime(std::string_view key, double time, const SecondsCallback& timeCallback,
                               const std::function<void()>& endTimeCallback) {
    std::optional<engine::DateTime> start = ReadStart(key);
    if (!start) start = StoreNow(key);
    // With a time of 60 and 12.5 seconds elapsed, 47.5 are left. Exactly zero counts as ended, and
    // a time of zero or less ends at the first call.
    const double left = time - static_cast<double>(ElapsedSince(*start).count()) / 1000.0;
    if (left > 0.0) {
        if (timeCallback) timeCallback(left);
    } else if (endTimeCallback) {
        endTimeCallback();
    }
}

void TimerUtils::InitCountdown(std::string_view key) {
    if (!ReadStart(key)) StoreNow(key);
}

void TimerUtils::ResetCountDown(std::string_view key) { StoreNow(key); }

void TimerUtils::DeleteCountDown(std::string_view key) { PlayerPrefs::DeleteKey(key); }

void TimerUtils::SetTimeGame(std::string_view key) { StoreNow(key); }

std::chrono::milliseconds TimerUtils::GetTimeGame(std::string_view key) {
    const std::optional<engine::DateTime> start = ReadStart(key);
    // Unlike CountDownTime, reading does not store a missing start.
    return start ? ElapsedSince(*start) : std::chrono::milliseconds(0);
}

void TimerUtils::ResetTimeGame(std::string_view key) { PlayerPrefs::DeleteKey(key); }
