#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/GroundMover.h"

namespace engine {

class CharacterController;

// The movement motor of a walking character: moves the character controller on its object at
// the walk velocity it is given, under gravity, with collide-and-slide and grounding. Its
// velocity (units per second of its last move) is what game code reads to tell whether the
// character moves; a teleport (the body placed by anything else) makes it read zero at once.
//
// A walking character's rigidbody. The object that carries the character controller and this
// motor may also carry a Rigidbody; physics never integrates it (the controller drives it), so
// it is that rig's handle for placing the body: Rigidbody::SetPosition and SetRotation move the
// transform at once. The placement is a teleport: from the next move the motor starts from
// rest, with no walk velocity, no fall speed and the velocity reading zero. To forget the
// speed even when the body is put back exactly where it stood, call Halt() after placing it.
// Game code that names a rig's "rigidbody" (placing the avatar on a start point, reviving it)
// does both: set the Rigidbody's position and rotation, then Halt the motor on that object.
class CharacterMovement final : public Component {
public:
    float gravityScale = 1.0f;
    float maxFallSpeed = 50.0f;

    glm::vec3 velocity() const { return mover_.velocity(transform()); }
    bool isGrounded() const { return mover_.grounded(); }
    CharacterController* controller() const;

    // One move of dt seconds (the walking character calls it each frame). Without a character
    // controller on the object it moves nothing.
    GroundMover::Outcome Move(glm::vec3 walkVelocity, float dt);
    // Leaves the ground upwards at this speed.
    void Launch(float upwardSpeed) { mover_.Launch(upwardSpeed); }
    // The upward speed that rises `height` under this motor's gravity.
    float LaunchSpeedFor(float height) const;
    // Forgets all speed: the next move starts from rest and the velocity reads zero now.
    void Halt() { mover_.Halt(); }

private:
    GroundMover mover_;
    mutable Ref<CharacterController> controller_;
};

} // namespace engine
