/*
 * Keeps three on/off flags as integers in preferences, apart from the saved record. Only the exact
 * value 1 reads as on, so any other number counts as off. These functions request no flush
 * themselves.
 */
#include "game/data/GameSave.h"

#include <string_view>

#include "engine/prefs/PreferenceStore.h"

using engine::PlayerPrefs;

namespace {
// Renaming a key makes the value stored under the old name unreachable.
constexpr std::string_view kRatingKey = "rating";
constexpr std::string_view kBloodKey = "setting_blood";
constexpr std::string_view kSlowMotionKey = "setting_slow_motion";
} // namespace

void GameSave::Rate() { PlayerPrefs::SetInt(kRatingKey, 1); }
bool GameSave::IsRate() { return PlayerPrefs::GetInt(kRatingKey) == 1; }
void GameSave::BloodOn() { PlayerPrefs::SetInt(kBloodKey, 1); }
void GameSave::BloodOff() { PlayerPrefs::SetInt(kBloodKey, 0); }
bool GameSave::IsBloodOn() { return PlayerPrefs::GetInt(kBloodKey) == 1; }
void GameSave::SlowMotionOn() { PlayerPrefs::SetInt(kSlowMotionKey, 1); }
void GameSave::SlowMotionOff() { PlayerPrefs::SetInt(kSlowMotionKey, 0); }
bool GameSave::IsSlowMotion() { return PlayerPrefs::GetInt(kSlowMotionKey) == 1; }
