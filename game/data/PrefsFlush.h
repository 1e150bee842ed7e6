#pragma once

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/GameLog.h"

// Flushes the preference store now; a flush that fails keeps the entries for the store's
// next attempt and is logged.
inline void FlushPrefsNow() {
    if (!engine::PlayerPrefs::Save())
        GameLog::Error("preferences could not be written: " + engine::PlayerPrefs::Store().LastError());
}
