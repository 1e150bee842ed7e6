#pragma once

#include <functional>
#include <string_view>

// The once-per-calendar-day trigger behind the daily reward. Its only state is a text
// preference per key holding the long date, in the current culture, of the last day on
// which it fired.
class TimerUtils {
public:
    using DayCallback = std::function<void(std::string_view key)>;

    // Calls `nextDayCallback(key)` at most once: on the first use, or when today's local
    // date is later than the stored one (however many days have passed). The callback
    // always runs before today's date is stored. A stored text that does not read as a
    // date in the current culture counts as missing.
    static void DailyGift(std::string_view key, const DayCallback& nextDayCallback);
};
