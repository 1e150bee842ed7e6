#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Renderer;
}

// An invisible kill zone: its visual is switched off in play, and the avatar's contact kills
// it even while it is immune after a revival (an avatar already dead is not killed again).
class Item_AreaDeath : public Quillon::MonoBase {
public:
    engine::Ref<engine::Renderer> Mesh;  // seen only while authoring

    void OnStart() override;
    void OnCollideBegin(const engine::Contact& contact) override;
};
