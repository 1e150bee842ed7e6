#include "game/foundation/SoundManager.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"

namespace {

using Quillon::SoundManager;
using engine::PlayerPrefs;

// The switches need no scene: they are preference entries, on only when they hold 1.
TEST(SoundManagerSwitches, AreOnOnlyWhenTheEntryHoldsOne) {
    struct Switch {
        const char* key;
        void (*on)();
        void (*off)();
        bool (*isOn)();
    };
    const Switch switches[] = {
        {"music", SoundManager::MusicOn, SoundManager::MusicOff, SoundManager::IsMusicOn},
        {"sound", SoundManager::SoundOn, SoundManager::SoundOff, SoundManager::IsSoundOn},
        {"vibration", SoundManager::VibrationOn, SoundManager::VibrationOff, SoundManager::IsVibrationOn},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.key);
        auto store = std::make_shared<engine::PreferenceStore>();
        PlayerPrefs::Install(store);
        EXPECT_FALSE(s.isOn()); // a fresh install has every switch off
        s.on();
        EXPECT_EQ(PlayerPrefs::GetInt(s.key), 1);
        EXPECT_TRUE(s.isOn());
        s.off();
        EXPECT_EQ(PlayerPrefs::GetInt(s.key, -1), 0);
        EXPECT_FALSE(s.isOn());
        PlayerPrefs::SetInt(s.key, 2);
        EXPECT_FALSE(s.isOn());
        PlayerPrefs::SetString(s.key, "1");
        EXPECT_FALSE(s.isOn());
        EXPECT_TRUE(store->IsDirty()); // no switch flushes the store
    }
}

} // namespace
