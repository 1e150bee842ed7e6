/*
 * Reads the motor's velocity in late update and turns it into a 0 or 1 animator parameter, doing
 * nothing when the animator or the motor is absent.
 */
#include "engine/character/CharacterAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/character/CharacterMovement.h"
#include "engine/core/GameObject.h"

namespace engine {

void CharacterAnimation::OnLateUpdate() {
    Animator* a = animator.Get();
    if (!a || !a->isActiveAndEnabled()) return;
    CharacterMovement* motor = movement ? movement.Get() : gameObject().GetComponent<CharacterMovement>();
    if (!motor) return;
    glm::vec3 v = motor->velocity();
    const bool walking = v.x * v.x + v.z * v.z > walkSpeed * walkSpeed;
    // Compares first, so SetInteger runs when the state flips, not on every frame.
    if (a->GetInteger(walkParameter) != (walking ? 1 : 0)) a->SetInteger(walkParameter, walking ? 1 : 0);
}

} // namespace engine
