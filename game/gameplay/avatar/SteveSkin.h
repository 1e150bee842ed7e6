#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "game/foundation/MonoBase.h"

#include <vector>

namespace engine {
class Renderer;
}

// Dresses one hero renderer in the equipped hero skin before its first frame.
class SteveSkin : public Quillon::MonoBase {
public:
    engine::Ref<engine::Renderer> BodyThirdPersonRenderer;
    std::vector<engine::Material> SkinList;  // by hero skin id

    void OnStart() override;
};
