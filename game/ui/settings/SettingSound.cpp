/*
 * Connects the shared switch row to the sound-effects flag held by the sound service.
 */
#include "game/ui/settings/SettingSound.h"

#include "game/foundation/SoundManager.h"

bool SettingSound::IsOn() const { return Quillon::SoundManager::IsSoundOn(); }
void SettingSound::TurnOn() const { Quillon::SoundManager::SoundOn(); }
void SettingSound::TurnOff() const { Quillon::SoundManager::SoundOff(); }
