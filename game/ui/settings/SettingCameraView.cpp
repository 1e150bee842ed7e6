/*
 * Steps an index through CameraList, saves it and redraws the label from the saved value. Show
 * must load _index first, or the arrows would step from 0.
 */
#include "game/ui/settings/SettingCameraView.h"

#include "engine/ui/Text.h"
#include "game/data/ZubSave.h"
#include "game/gameplay/avatar/SettingCallback.h"

void SettingCameraView::Show() {
    _index = ZubSave::GetSettingCameraIndex();
    SettingBase::ShowEntry(TxtCamera.Get(), CameraList, _index);
}

void SettingCameraView::OnClickNext() {
    _index = SettingBase::Next(_index, CameraList.size());
    Save();
}

void SettingCameraView::OnClickPrev() {
    _index = SettingBase::Prev(_index, CameraList.size());
    Save();
}

// Saving comes before the callback, so a listener that reads the preference finds the new view.
void SettingCameraView::Save() {
    ZubSave::SetCameraView(_index);
    SettingBase::ShowEntry(TxtCamera.Get(), CameraList, ZubSave::GetSettingCameraIndex());
    if (IsCallback) SettingCallback::Instance()->SettingCameraViewCallback.Invoke();
}
