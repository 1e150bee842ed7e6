#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

#include <glm/vec3.hpp>
#include <string>

namespace engine {
class WorldText;
}

// A pooled rising text ("FloatText" in "Pools"): the caller spawns it, then Show places it,
// raises it 3 units over `time` seconds and returns it to the pool; it shrinks away from
// 0.65 × time on. It faces the way the camera of the view active at its spawn looks.
class UI_FloatText : public Quillon::MonoBase {
public:
    engine::Ref<engine::WorldText> TxtMessage;

    void OnEnabled() override;
    void OnLateUpdate() override;

    void Show(glm::vec3 position, const std::string& text, float scale, float time = 1.0f);

private:
    engine::Ref<engine::Transform> _cam;  // cached when enabled
};
