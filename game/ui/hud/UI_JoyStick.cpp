/*
 * Shows the on-screen stick at start when the saved control index is 1.
 */
#include "game/ui/hud/UI_JoyStick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/OnScreenStick.h"
#include "game/data/ZubSave.h"

void UI_JoyStick::OnStart() {
    if (ZubSave::GetSettingControlIndex() == 1) Show();
}

void UI_JoyStick::Show() {
    engine::OnScreenStick* stick = JoyStickControl.Get();
    if (!stick) return;
    stick->gameObject().SetActive(true);
    // The drag setting is read on each Show, so a change applies from the next one.
    stick->draggable = ZubSave::IsDragJoyStick();
}

void UI_JoyStick::Hide() {
    if (engine::OnScreenStick* stick = JoyStickControl.Get()) stick->gameObject().SetActive(false);
}
