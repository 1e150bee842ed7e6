#pragma once

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/core/Log.h"

// Flushes the preference store now; a flush that fails keeps the entries for the store's
// next attempt and is logged.
inline void FlushPrefsNow() {
    if (!engine::PlayerPrefs::Save())
        engine::Log::Error("preferences could not be written: " + engine::PlayerPrefs::Store().LastError());
}
