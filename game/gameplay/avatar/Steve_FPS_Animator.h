#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
}

// Shows the first-person gun in the zombie lesson each time the rig is enabled.
class Steve_FPS_Animator : public Quillon::MonoBase {
public:
    engine::Ref<engine::GameObject> Gun;

    void OnEnabled() override;
};
