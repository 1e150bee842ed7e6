/*
 * Shows the drag check box and flips its saved flag between 0 and 1, redrawing the tick from the
 * save.
 */
#include "game/ui/settings/Setting_JoyStickConfig.h"

#include "engine/core/GameObject.h"
#include "game/data/ZubSave.h"
#include "game/gameplay/avatar/SettingCallback.h"

// Keeps the control row's callback flag for later clicks; before the first Show it is false and a
// click notifies nobody.
void Setting_JoyStickConfig::Show(bool isCallback) {
    if (engine::GameObject* p = Panel.Get()) p->SetActive(true);
    _isCallback = isCallback;
    if (engine::GameObject* t = Tick.Get()) t->SetActive(ZubSave::IsDragJoyStick());
}

void Setting_JoyStickConfig::Hide() {
    if (engine::GameObject* p = Panel.Get()) p->SetActive(false);
}

void Setting_JoyStickConfig::OnClickCheckBox() {
    ZubSave::SetJoyStickDrag(ZubSave::IsDragJoyStick() ? 0 : 1);
    if (engine::GameObject* t = Tick.Get()) t->SetActive(ZubSave::IsDragJoyStick());
    if (_isCallback) SettingCallback::Instance()->SettingControlCallback.Invoke();
}
