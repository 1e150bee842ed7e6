/*
 * Carries fall speed from one move to the next and joins walking and falling into a single slide
 * request, then updates speed and grounded state from what the slide touched. Each move records
 * where it left the body, and the next move and velocity() compare against that to notice outside
 * changes. TurnTowards stands apart and changes only rotation.
 */
#include "engine/physics/GroundMover.h"

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {
constexpr float kRest = 1e-4f;
} // namespace

GroundMover::Outcome GroundMover::Move(PhysicsWorld& physics, Transform& body, const Shape& capsule,
                                       float minGroundNormalY, const GameObject& self, glm::vec3 walkVelocity,
                                       float dt) {
    glm::vec3 here = body.position();
    if (tracking_ && here != lastPosition_) Halt();
    Outcome outcome;
    // Written as a negation so that a NaN dt also stops here, before the division by dt below.
    if (!(dt > 0.0f)) {
        lastPosition_ = here;
        tracking_ = true;
        outcome.grounded = grounded_;
        return outcome;
    }
    verticalSpeed_ = std::max(verticalSpeed_ + physics.gravity.y * gravityScale * dt, -maxFallSpeed);

    SlideRequest request;
    request.capsule = capsule;
    request.motion = glm::vec3(walkVelocity.x, 0.0f, walkVelocity.z) * dt + glm::vec3(0.0f, verticalSpeed_ * dt, 0.0f);
    request.minGroundNormalY = minGroundNormalY;
    // Snapping while rising would pull a launched body back to the ground.
    request.snapDistance = verticalSpeed_ <= 0.0f ? snapDistance : 0.0f;
    request.self = &self;
    SlideResult result = physics.Slide(request);
    // Settling on the ground by a rounding error is no move: a standing body stays exactly put.
    if ((result.flags & kCollidedBelow) != 0 && glm::dot(result.offset, result.offset) < kRest * kRest)
        result.offset = glm::vec3(0.0f);
    if (result.offset != glm::vec3(0.0f)) body.SetPosition(here + result.offset);

    bool wasGrounded = grounded_;
    grounded_ = (result.flags & kCollidedBelow) != 0;
    // Without this reset gravity would pile up while standing, and stepping off a ledge would
    // begin at that stored speed.
    if (grounded_ && verticalSpeed_ < 0.0f) verticalSpeed_ = 0.0f;
    if ((result.flags & kCollidedAbove) != 0 && verticalSpeed_ > 0.0f) verticalSpeed_ = 0.0f;
    velocity_ = result.offset / dt;
    outcome.grounded = grounded_;
    outcome.landed = tracking_ && grounded_ && !wasGrounded;
    // Read back because the next move tests for exact equality; a rounding difference would pass
    // for a teleport.
    lastPosition_ = body.position();
    tracking_ = true;
    return outcome;
}

void GroundMover::Launch(float upwardSpeed) {
    verticalSpeed_ = upwardSpeed;
    grounded_ = false;
}

void GroundMover::Halt() {
    verticalSpeed_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
}

glm::vec3 GroundMover::velocity(const Transform& body) const {
    if (tracking_ && body.position() != lastPosition_) return glm::vec3(0.0f);
    return velocity_;
}

void TurnTowards(Transform& body, glm::vec3 direction, float maxDegrees) {
    if (direction.x * direction.x + direction.z * direction.z < 1e-8f) return;
    glm::vec3 forward = body.forward();
    float current = Transform::Yaw(glm::vec3(forward.x, 0.0f, forward.z));
    // fmod leaves a value between -360 and 360, which the next two lines bring into (-180, 180]:
    // from yaw 170 to -170 is -340, which becomes 20.
    float delta = std::fmod(Transform::Yaw(glm::vec3(direction.x, 0.0f, direction.z)) - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    float step = std::max(maxDegrees, 0.0f);
    float turn = std::abs(delta) <= step ? delta : std::copysign(step, delta);
    if (turn == 0.0f) return;
    body.SetRotation(glm::angleAxis(glm::radians(current + turn), glm::vec3(0.0f, 1.0f, 0.0f)));
}

} // namespace engine
