#include "game/foundation/SoundManager.h"

#include "engine/prefs/PreferenceStore.h"

using engine::PlayerPrefs;

namespace Quillon {

bool SoundManager::IsMusicOn() { return PlayerPrefs::GetInt(MusicKey) == 1; }
bool SoundManager::IsSoundOn() { return PlayerPrefs::GetInt(SoundKey) == 1; }
bool SoundManager::IsVibrationOn() { return PlayerPrefs::GetInt(VibrationKey) == 1; }

void SoundManager::MusicOn() { PlayerPrefs::SetInt(MusicKey, 1); }
void SoundManager::MusicOff() { PlayerPrefs::SetInt(MusicKey, 0); }
void SoundManager::SoundOn() { PlayerPrefs::SetInt(SoundKey, 1); }
void SoundManager::SoundOff() { PlayerPrefs::SetInt(SoundKey, 0); }
void SoundManager::VibrationOn() { PlayerPrefs::SetInt(VibrationKey, 1); }
void SoundManager::VibrationOff() { PlayerPrefs::SetInt(VibrationKey, 0); }

} // namespace Quillon
