/*
 * Draws a two-state switch and flips the state behind it through the subclass's IsOn, TurnOn and
 * TurnOff.
 */
#include "game/ui/settings/SettingSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void SettingSwitch::HideAllText() {
    if (engine::GameObject* o = TxtOff.Get()) o->SetActive(false);
    if (engine::GameObject* o = TxtOn.Get()) o->SetActive(false);
}

// Activates one caption and never hides the other, so callers run HideAllText first or both could
// show.
void SettingSwitch::Place(bool on) {
    if (engine::Transform* knob = SwitchIcon.Get()) knob->SetLocalPosition(on ? PositionOn : PositionOff);
    if (engine::GameObject* o = (on ? TxtOn : TxtOff).Get()) o->SetActive(true);
}

void SettingSwitch::Show() {
    HideAllText();
    Place(IsOn());
}

void SettingSwitch::OnClick() {
    HideAllText();
    if (IsOn()) {
        Place(false);
        TurnOff();
    } else {
        Place(true);
        TurnOn();
    }
}
