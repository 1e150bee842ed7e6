#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
}

// The joystick's drag option under the control row: a check box flipping the saved drag flag.
class Setting_JoyStickConfig : public Quillon::MonoBase {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Tick;

    void Show(bool isCallback);
    void Hide();
    void OnClickCheckBox();

private:
    bool _isCallback = false;
};
