#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
}

// The elder gate's button in the menu. Before its first frame it shows Gate once the player
// has a level (counter 1 or more), and hides both the gate and itself when there is none yet
// or the dragon is already beaten. A press (pointer down, or OnClick from a binding) plays the
// click cue; at the level limit it asks for the elder-dragon level and loads "LoadingScene",
// below it it shows the "MESSAGES" box with only its Yes button.
class UI_ButtonElderDragon : public Quillon::MonoBase, public engine::PointerDownHandler {
public:
    static constexpr const char* LockedTitle = "MESSAGES";

    engine::Ref<engine::GameObject> Gate;

    void OnStart() override;
    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnClick();
};
