/*
 * Runs a character's frame: hooks supply direction and look input, a jump request is settled, the
 * body turns and the motor moves. A hook on the character wins over the shared one, which wins
 * over the binding defaults. Look input is just stored here, for the camera components to read in
 * late update. The direction persists between frames, so a hook that leaves it alone keeps the
 * character walking.
 */
#include "engine/character/WalkingCharacter.h"

#include "engine/character/CharacterMovement.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

// A function-local static is built on first use, so the order in which files initialise their
// globals does not matter.
WalkingCharacter::MoveInputHook& ClassMoveHook() {
    static WalkingCharacter::MoveInputHook hook;
    return hook;
}
WalkingCharacter::LookInputHook& ClassLookHook() {
    static WalkingCharacter::LookInputHook hook;
    return hook;
}

void DefaultMoveInput(WalkingCharacter& c) {
    // With no action bound the direction is left alone, so one set by game code through
    // SetMovementDirection still counts.
    if (c.HasInputActions()) c.SetMovementDirection(c.CameraRelative(c.MovementBindingValue()));
}
glm::vec2 DefaultLookInput(WalkingCharacter& c) { return c.LookBindingValue(); }

float Heading(glm::vec3 direction) { return Transform::Yaw(glm::vec3(direction.x, 0.0f, direction.z)); }

} // namespace

// Replaces both shared hooks at once; an empty function brings back the binding default for that
// input.
void WalkingCharacter::SetInputHooks(MoveInputHook move, LookInputHook look) {
    ClassMoveHook() = std::move(move);
    ClassLookHook() = std::move(look);
}

bool WalkingCharacter::HasInputActions() const {
    return inputActions.movement || inputActions.look || inputActions.jump;
}

glm::vec2 WalkingCharacter::MovementBindingValue() const {
    return inputActions.movement ? inputActions.movement() : glm::vec2(0.0f);
}

glm::vec2 WalkingCharacter::LookBindingValue() const { return inputActions.look ? inputActions.look() : glm::vec2(0.0f); }

glm::vec3 WalkingCharacter::CameraRelative(glm::vec2 input) const {
    glm::vec3 direction(input.x, 0.0f, input.y);
    Transform* cam = camera.Get();
    if (!cam) return direction;
    glm::vec3 forward = cam->forward();
    if (forward.x == 0.0f && forward.z == 0.0f) return direction;  // looking straight up or down
    // For a camera facing +x, the forward input (0, 1) becomes (1, 0, 0).
    return glm::angleAxis(glm::radians(Heading(forward)), glm::vec3(0.0f, 1.0f, 0.0f)) * direction;
}

CharacterMovement* WalkingCharacter::movement() const {
    if (!movement_) movement_ = gameObject().GetComponent<CharacterMovement>();
    return movement_.Get();
}

void WalkingCharacter::OnUpdate() {
    World::Guard(*this, "move input hook", [&] {
        const MoveInputHook& hook = moveInputHook ? moveInputHook : ClassMoveHook();
        if (hook) {
            hook(*this);
        } else {
            DefaultMoveInput(*this);
        }
    });
    World::Guard(*this, "look input hook", [&] {
        const LookInputHook& hook = lookInputHook ? lookInputHook : ClassLookHook();
        lookInput_ = hook ? hook(*this) : DefaultLookInput(*this);
    });
    // Cleared on reading, so a request lasts one update: made in the air, it is dropped rather
    // than kept for landing.
    bool jump = jumpRequested_;
    jumpRequested_ = false;
    World::Guard(*this, "jump binding", [&] {
        if (inputActions.jump && inputActions.jump()) jump = true;
    });

    float dt = Time::deltaTime();
    CharacterMovement* motor = movement();
    // Checked after the hooks, since a hook may have disabled the character.
    if (!(dt > 0.0f) || !motor || !isActiveAndEnabled()) return;

    Turn(dt);
    bool jumped = false;
    if (jump && motor->isGrounded()) {
        // Launched before Move, so that this frame's move already carries the upward speed.
        motor->Launch(motor->LaunchSpeedFor(jumpHeight));
        jumped = true;
    }
    glm::vec3 direction(movementDirection_.x, 0.0f, movementDirection_.z);
    float length = glm::length(direction);
    // Tested first because a NaN length would fail the > 1 comparison and reach the motor.
    if (!std::isfinite(length)) {
        direction = glm::vec3(0.0f);  // a broken hook stands the character still; gravity still works
    } else if (length > 1.0f) {
        // Caps without scaling up: (3, 0, 4) becomes (0.6, 0, 0.8), while a length of 0.5 walks at
        // half speed.
        direction /= length;
    }
    GroundMover::Outcome outcome = motor->Move(direction * maxWalkSpeed, dt);
    // Events are raised after the move, so listeners see its result.
    if (jumped) onJumped.Invoke();
    if (outcome.landed) onLanded.Invoke();
}

// None, OrientWithRootMotion and the camera mode without a camera leave the rotation alone.
void WalkingCharacter::Turn(float dt) {
    if (rotationMode == RotationMode::OrientToMovement) {
        TurnTowards(transform(), movementDirection_, rotationRate * dt);
    } else if (rotationMode == RotationMode::OrientToCameraView && camera) {
        TurnTowards(transform(), camera->forward(), rotationRate * dt);
    }
}

} // namespace engine
