/*
 * Feeds a ground mover, which keeps the motion state between calls, with the physics world, the
 * controller's shape and slope limit and this component's settings.
 */
#include "engine/character/CharacterMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Looks the controller up on first use, and again while the cached reference is unset.
CharacterController* CharacterMovement::controller() const {
    if (!controller_) controller_ = gameObject().GetComponent<CharacterController>();
    return controller_.Get();
}

GroundMover::Outcome CharacterMovement::Move(glm::vec3 walkVelocity, float dt) {
    CharacterController* cc = controller();
    if (!cc || !cc->isActiveAndEnabled()) return {};
    // Copied before each move, so edits to these fields count from the next one.
    mover_.gravityScale = gravityScale;
    mover_.maxFallSpeed = maxFallSpeed;
    return mover_.Move(world().Service<PhysicsWorld>(), transform(), cc->shape(), cc->MinGroundNormalY(), gameObject(),
                       walkVelocity, dt);
}

// Solves v = sqrt(2gh): g 10 and height 1.25 give 5. A negative height gives 0.
float CharacterMovement::LaunchSpeedFor(float height) const {
    float g = std::abs(world().Service<PhysicsWorld>().gravity.y * gravityScale);
    return std::sqrt(2.0f * g * std::max(height, 0.0f));
}

} // namespace engine
