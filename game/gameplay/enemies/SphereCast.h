#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "game/foundation/MonoBase.h"

#include <glm/vec4.hpp>
#include <vector>

// A reach probe: every frame it tells CastCallback whether any collider on the layers of Mask
// (triggers included) overlaps a sphere of Radius around its position. With no handler it
// looks at nothing.
class SphereCast : public Quillon::MonoBase {
public:
    float Radius = 1.0f;
    int Mask = engine::kAllLayers;
    bool IsDebug = false;                 // editor drawing only
    glm::vec4 ColorDebug{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Event<bool> CastCallback;

    SphereCast() { _hits.reserve(8); }  // the first contact of a level grows nothing
    void OnUpdate() override;

private:
    std::vector<engine::Collider*> _hits;  // reused every frame
};
