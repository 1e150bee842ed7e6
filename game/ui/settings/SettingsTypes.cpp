/*
 * Registers the settings rows and the settings, pause, died and reborn popups by name, so that
 * content can fill their fields and call their operations. The two switch rows share a template
 * because they have the same members; the others are written out. No field is marked as required,
 * and the settings rows test their widget references for null before using them.
 */
#include "game/ui/settings/SettingsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDied.h"
#include "game/ui/popups/PopupPause.h"
#include "game/ui/popups/PopupReborn.h"
#include "game/ui/popups/PopupSettings.h"
#include "game/ui/settings/SettingCameraView.h"
#include "game/ui/settings/SettingControl.h"
#include "game/ui/settings/SettingMusic.h"
#include "game/ui/settings/SettingSensitive.h"
#include "game/ui/settings/SettingSound.h"
#include "game/ui/settings/Setting_JoyStickConfig.h"

namespace {
// Row must have the SettingSwitch members. They are inherited, yet naming them through Row lets
// one body serve both switches, and a field added here reaches both at once. PositionOn and
// PositionOff are local positions of the knob, given per row.
template <class Row>
void RegisterSwitch(const char* name) {
    engine::RegisterComponent<Row>(name)
        .Field("IsCallback", &Row::IsCallback)
        .Field("SwitchIcon", &Row::SwitchIcon)
        .Field("PositionOn", &Row::PositionOn)
        .Field("TxtOn", &Row::TxtOn)
        .Field("PositionOff", &Row::PositionOff)
        .Field("TxtOff", &Row::TxtOff)
        .Operation("OnClick", &Row::OnClick);
}
} // namespace

void RegisterSettingsTypes() {
    using engine::RegisterComponent;

    // The position of an entry in CameraList is the value that gets saved, so authored text may
    // change freely but its order may not. The arrows are the only operations; Show and Save stay
    // internal to the C++ side.
    RegisterComponent<SettingCameraView>("SettingCameraView")
        .Field("IsCallback", &SettingCameraView::IsCallback)
        .Field("TxtCamera", &SettingCameraView::TxtCamera)
        .Field("CameraList", &SettingCameraView::CameraList)
        .Operation("OnClickNext", &SettingCameraView::OnClickNext)
        .Operation("OnClickPrev", &SettingCameraView::OnClickPrev);
    // ControlList carries the same ordering rule, and more strictly: ShowJoyStickConfig compares
    // the saved index with 1 to decide whether the panel appears.
    RegisterComponent<SettingControl>("SettingControl")
        .Field("IsCallback", &SettingControl::IsCallback)
        .Field("TxtControl", &SettingControl::TxtControl)
        .Field("JoyStickConfig", &SettingControl::JoyStickConfig)
        .Field("ControlList", &SettingControl::ControlList)
        .Operation("OnClickNext", &SettingControl::OnClickNext)
        .Operation("OnClickPrev", &SettingControl::OnClickPrev);
    // OnChange takes no argument and reads the slider through the Slider field, so without that
    // reference a change saves nothing.
    RegisterComponent<SettingSensitive>("SettingSensitive")
        .Field("IsCallback", &SettingSensitive::IsCallback)
        .Field("Slider", &SettingSensitive::Slider)
        .Field("TxtSensitive", &SettingSensitive::TxtSensitive)
        .Operation("OnChange", &SettingSensitive::OnChange);
    RegisterSwitch<SettingMusic>("SettingMusic");
    RegisterSwitch<SettingSound>("SettingSound");
    // IsCallback is not a field here, because the control row hands its own flag over in Show.
    RegisterComponent<Setting_JoyStickConfig>("Setting_JoyStickConfig")
        .Field("Panel", &Setting_JoyStickConfig::Panel)
        .Field("Tick", &Setting_JoyStickConfig::Tick)
        .Operation("OnClickCheckBox", &Setting_JoyStickConfig::OnClickCheckBox);

    // SettingList is filled from content, so a new kind of row needs its own registration here as
    // well as an entry in that list.
    RegisterComponent<PopupSettings>("PopupSettings")
        .Field("PopupBase", &PopupSettings::PopupBase)
        .Field("SettingList", &PopupSettings::SettingList)
        .Operation("Show", &PopupSettings::Show)
        .Operation("Hide", &PopupSettings::Hide);
    // Resume is an operation separate from Hide, so a button must name the one it means.
    RegisterComponent<PopupPause>("PopupPause")
        .Field("PopupBase", &PopupPause::PopupBase)
        .Field("HideList", &PopupPause::HideList)
        .Operation("Show", &PopupPause::Show)
        .Operation("Hide", &PopupPause::Hide)
        .Operation("OnClickResume", &PopupPause::OnClickResume)
        .Operation("OnClickSetting", &PopupPause::OnClickSetting)
        .Operation("OnClickMarketPlace", &PopupPause::OnClickMarketPlace)
        .Operation("OnClickMenu", &PopupPause::OnClickMenu);
    // Has the animator as its one field; respawn, menu and level pass are each reached by
    // operation name.
    RegisterComponent<PopupDied>("PopupDied")
        .Field("PopupBase", &PopupDied::PopupBase)
        .Operation("Show", &PopupDied::Show)
        .Operation("Hide", &PopupDied::Hide)
        .Operation("OnClickReSpawn", &PopupDied::OnClickReSpawn)
        .Operation("OnClickMenu", &PopupDied::OnClickMenu)
        .Operation("OnClickPassThisLevel", &PopupDied::OnClickPassThisLevel);
    // Hide and OnClickNoThank are separate names, so closing the popup and declining the offer can
    // be wired apart.
    RegisterComponent<PopupReborn>("PopupReborn")
        .Field("PopupBase", &PopupReborn::PopupBase)
        .Field("TxtTime", &PopupReborn::TxtTime)
        .Field("ButtonNoThanks", &PopupReborn::ButtonNoThanks)
        .Field("Circle", &PopupReborn::Circle)
        .Operation("Show", &PopupReborn::Show)
        .Operation("Hide", &PopupReborn::Hide)
        .Operation("OnClickAddMoreHearts", &PopupReborn::OnClickAddMoreHearts)
        .Operation("OnClickNoThank", &PopupReborn::OnClickNoThank);
}
