/*
 * Supplies the three hooks that SettingSwitch calls to read and flip its state.
 */
#pragma once

#include "game/ui/settings/SettingSwitch.h"

// The sound-effects switch.
class SettingSound : public SettingSwitch {
protected:
    bool IsOn() const override;
    void TurnOn() const override;
    void TurnOff() const override;
};
