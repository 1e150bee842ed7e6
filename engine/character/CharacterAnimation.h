#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {

class Animator;
class CharacterMovement;

// Tells an animator whether its walking character walks: after each frame's movement the int
// parameter `walkParameter` becomes 1 while the motor's speed on the ground is above
// `walkSpeed` (units per second), else 0. Nothing is set while the animator is inactive.
class CharacterAnimation final : public Component {
public:
    Ref<Animator> animator;
    Ref<CharacterMovement> movement;  // the one on this object when unset
    std::string walkParameter = "Walk";
    float walkSpeed = 0.1f;

    void OnLateUpdate() override;
};

} // namespace engine
