#pragma once

#include "game/ui/settings/SettingSwitch.h"

// The music switch. Switching it on starts no music by itself.
class SettingMusic : public SettingSwitch {
protected:
    bool IsOn() const override;
    void TurnOn() const override;
    void TurnOff() const override;
};
