/*
 * Steps the saved control index and keeps the joystick panel in line with it. Show and Save both
 * end by refreshing that panel, so it follows the choice on opening and on each arrow press.
 */
#include "game/ui/settings/SettingControl.h"

#include "engine/ui/Text.h"
#include "game/data/ZubSave.h"
#include "game/gameplay/avatar/SettingCallback.h"
#include "game/ui/settings/Setting_JoyStickConfig.h"

void SettingControl::Show() {
    _index = ZubSave::GetSettingControlIndex();
    SettingBase::ShowEntry(TxtControl.Get(), ControlList, _index);
    ShowJoyStickConfig();
}

void SettingControl::OnClickNext() {
    _index = SettingBase::Next(_index, ControlList.size());
    Save();
}

void SettingControl::OnClickPrev() {
    _index = SettingBase::Prev(_index, ControlList.size());
    Save();
}

void SettingControl::Save() {
    ZubSave::SetControl(_index);
    SettingBase::ShowEntry(TxtControl.Get(), ControlList, ZubSave::GetSettingControlIndex());
    ShowJoyStickConfig();
    if (IsCallback) SettingCallback::Instance()->SettingControlCallback.Invoke();
}

// Index 1 is JOYSTICK in ControlList, so reordering that list would break this test. The row's
// IsCallback is passed on to the panel.
void SettingControl::ShowJoyStickConfig() {
    Setting_JoyStickConfig* config = JoyStickConfig.Get();
    if (!config) return;
    if (ZubSave::GetSettingControlIndex() == 1) config->Show(IsCallback);
    else config->Hide();
}
