#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <functional>
#include <glm/glm.hpp>

namespace engine {

class CharacterMovement;
class Transform;

// How a walking character turns its body.
enum class RotationMode {
    None = 0,                  // it does not turn
    OrientToMovement = 1,      // towards where it walks
    OrientToCameraView = 2,    // towards where its camera looks
    OrientWithRootMotion = 3,  // the animation turns it; the character leaves it alone
};

// The input actions that the input layer assigns to a character: its own movement and look
// bindings (2D values) and its jump binding (pressed this frame). A character that has none
// has no input-action set.
struct CharacterInputActions {
    std::function<glm::vec2()> movement;
    std::function<glm::vec2()> look;
    std::function<bool()> jump;
};

// A character that walks on its own: once a frame it asks the move-input hook for its
// movement direction and the look-input hook for its look input, jumps when its jump binding
// was pressed (or Jump was called), turns by its rotation mode and has its movement motor
// (a CharacterMovement on the same object, with a CharacterController) walk it at
// direction × maxWalkSpeed (the direction's length capped at 1). Nothing moves while the
// frame's game time is 0 (time scale 0); the hooks are still asked.
//
// The game sets the hooks once for every character with SetInputHooks; a character's own
// moveInputHook / lookInputHook take precedence. Without hooks the character walks by its
// movement binding, turned by its camera's heading, and looks by its look binding.
class WalkingCharacter final : public Component {
public:
    using MoveInputHook = std::function<void(WalkingCharacter&)>;
    using LookInputHook = std::function<glm::vec2(WalkingCharacter&)>;

    static void SetInputHooks(MoveInputHook move, LookInputHook look);

    float maxWalkSpeed = 5.0f;  // units per second
    float jumpHeight = 1.2f;
    RotationMode rotationMode = RotationMode::OrientToMovement;
    float rotationRate = 540.0f;  // degrees per second
    Ref<Transform> camera;        // its camera, if any: movement and view are relative to it

    MoveInputHook moveInputHook;
    LookInputHook lookInputHook;
    CharacterInputActions inputActions;

    Event<bool> MovingCallback;  // the game's moving notice, raised by its move-input hook
    Event<> onLanded;
    Event<> onJumped;

    bool HasInputActions() const;
    glm::vec2 MovementBindingValue() const;  // zero when unbound
    glm::vec2 LookBindingValue() const;      // zero when unbound

    // What the move-input hook sets: the direction on the ground, up to unit length.
    void SetMovementDirection(glm::vec3 direction) { movementDirection_ = direction; }
    glm::vec3 movementDirection() const { return movementDirection_; }
    // This frame's look input, as the look-input hook gave it.
    glm::vec2 lookInput() const { return lookInput_; }
    // A 2D input (x right, y forward) on the ground, turned by the camera's heading.
    glm::vec3 CameraRelative(glm::vec2 input) const;

    // Jumps at the next update, if it is on the ground then.
    void Jump() { jumpRequested_ = true; }
    CharacterMovement* movement() const;

    void OnUpdate() override;

private:
    void Turn(float dt);

    glm::vec3 movementDirection_{0.0f};
    glm::vec2 lookInput_{0.0f};
    bool jumpRequested_ = false;
    mutable Ref<CharacterMovement> movement_;
};

} // namespace engine
