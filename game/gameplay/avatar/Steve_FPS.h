#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/foundation/MonoBase.h"

#include <glm/glm.hpp>

namespace engine {
class CharacterMovement;
class Transform;
class WalkingCharacter;
} // namespace engine

// The first-person hand and footsteps: while the touch stick is pushed the hand bobs towards
// HandMovePosition and back (0.2 s each way) and a footstep rhythm plays, three cues per
// 0.8595 s; the release stops both in the same frame. Landing and jumping play a cue too.
// It subscribes to its character once, however often the rig is switched to; disabling it
// stops the rhythm and the bob, so the next push starts them again.
class Steve_FPS : public Quillon::MonoBase {
public:
    engine::Ref<engine::WalkingCharacter> Character;
    engine::Ref<engine::CharacterMovement> Movement;
    engine::Ref<engine::Transform> Hand;
    glm::vec3 HandMovePosition{0.0f};

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoving(bool moving);
    engine::Routine FootStepRoutine();

    bool IsFootStep() const { return _isFootStep; }
    const engine::Tween& HandTween() const { return _tween; }

private:
    engine::Tween _tween;
    bool _isFootStep = false;
    bool tweenMade_ = false;
    bool subscribed_ = false;
};
