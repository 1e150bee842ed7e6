/*
 * Connects the shared switch row to the music flag held by the sound service.
 */
#include "game/ui/settings/SettingMusic.h"

#include "game/foundation/SoundManager.h"

bool SettingMusic::IsOn() const { return Quillon::SoundManager::IsMusicOn(); }
void SettingMusic::TurnOn() const { Quillon::SoundManager::MusicOn(); }
void SettingMusic::TurnOff() const { Quillon::SoundManager::MusicOff(); }
