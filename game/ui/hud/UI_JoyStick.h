#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class OnScreenStick;
}

// The touch stick of the joystick control scheme. Before its first frame it shows itself when
// the saved scheme is the stick; each Show hands the stick the saved drag option.
class UI_JoyStick : public Quillon::SingletonGame<UI_JoyStick> {
public:
    engine::Ref<engine::OnScreenStick> JoyStickControl;

    void OnStart() override;
    void Show();
    void Hide();
};
