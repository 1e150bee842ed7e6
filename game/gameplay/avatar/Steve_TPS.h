#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class CharacterMovement;
class WalkingCharacter;
} // namespace engine

// Turns the third-person figure (the object it sits on) towards the touch stick, relative to
// the body it rides on, and plays the footstep cue on landing, jumping and the run's footstep
// events. The stick turns it only forwards or forwards-sideways: pulled back, or with the
// unit direction's |x| above 0.9, the figure keeps its facing.
class Steve_TPS : public Quillon::SingletonGame<Steve_TPS> {
public:
    engine::Ref<engine::WalkingCharacter> Character;
    engine::Ref<engine::CharacterMovement> Movement;
    bool IsLockBody = false;
    float turnSmoothVelocity = 0.0f;
    float turnSmoothTime = 0.01f;  // seconds

    void OnStart() override;
    void OnUpdate() override;
    void FootStep();
};
