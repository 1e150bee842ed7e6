#include "game/foundation/TimerUtils.h"

#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/core/Log.h"

void TimerUtils::DailyGift(std::string_view key, const DayCallback& nextDayCallback) {
    const engine::Culture& culture = engine::Culture::Current();
    const engine::Date today = engine::Clock::Current().Today();
    const std::string stored = engine::PlayerPrefs::GetString(key);
    const std::optional<engine::Date> last = stored.empty() ? std::nullopt : culture.ParseLongDate(stored);
    if (!stored.empty() && !last)
        engine::Log::Warning(std::string(key) + ": stored day \"" + stored + "\" is not a date in the current culture; counting it as missing");
    if (last && today <= *last) return;
    if (nextDayCallback) nextDayCallback(key);
    engine::PlayerPrefs::SetString(key, culture.FormatLongDate(today));
}
