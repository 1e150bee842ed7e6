#pragma once

#include "engine/core/Handle.h"
#include "game/ui/settings/SettingBase.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}
class Setting_JoyStickConfig;

// The control-scheme row: on-screen buttons or joystick, with arrows that wrap round the list,
// and the joystick's drag option shown under it while the joystick is chosen.
class SettingControl : public SettingBase {
public:
    engine::Ref<engine::Text> TxtControl;
    engine::Ref<Setting_JoyStickConfig> JoyStickConfig;
    std::vector<std::string> ControlList{"BUTTON", "JOYSTICK"};  // by control type

    void Show() override;
    void OnClickNext();
    void OnClickPrev();
    void ShowJoyStickConfig();

private:
    void Save();
    int _index = 0;
};
