#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class CharacterController;
}
class CannonShoot;

// Turns its object towards the touch stick and drives a character-controller body that way at
// full Speed, whatever the stick's deflection beyond the dead length of 1e-5.
class CannonController : public Quillon::SingletonGame<CannonController> {
public:
    engine::Ref<engine::CharacterController> Controller;
    float Speed = 5.0f;  // units per second
    engine::Ref<::CannonShoot> CannonShoot;  // its gun; not used here
    float turnSmoothVelocity = 0.0f;
    float turnSmoothTime = 0.1f;  // seconds
    float horizontal = 0.0f;
    float vertical = 0.0f;

    void OnUpdate() override;
};
