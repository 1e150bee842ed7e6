#include "game/gameplay/avatar/SettingCallback.h"

#include "game/data/ZubSave.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/ui/hud/UI_DPad.h"
#include "game/ui/hud/UI_JoyStick.h"

void SettingCallback::OnStart() {
    Sensitive();
    CameraView();
    Control();
}

void SettingCallback::Sensitive() { SettingSensitiveCallback.Add(&SettingCallback::DefaultSensitive); }
void SettingCallback::CameraView() { SettingCameraViewCallback.Add(&SettingCallback::DefaultCameraView); }
void SettingCallback::Control() { SettingControlCallback.Add(&SettingCallback::DefaultControl); }

void SettingCallback::DefaultSensitive() { SteveController::Instance()->UpdateSensitivity(ZubSave::GetSensitive() - 0.5f); }

// A saved view other than 0 is first person, as the level start reads it: a stray value must
// not leave the avatar with no rig at all.
void SettingCallback::DefaultCameraView() {
    SteveController::Instance()->UpdateCameraView(ZubSave::GetSettingCameraIndex() != 0 ? 1 : 0);
}

void SettingCallback::DefaultControl() {
    UI_DPad::Instance()->Hide();
    UI_JoyStick::Instance()->Hide();
    if (ZubSave::GetSettingControlIndex() != 0) {
        UI_JoyStick::Instance()->Show();
    } else {
        UI_DPad::Instance()->Show();
    }
}
