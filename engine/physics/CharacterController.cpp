/*
 * Moves an upright capsule by handing each motion to the physics world's slide and applying the
 * returned offset at once, keeping the touch flags until the next Move.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {

CharacterController::CharacterController() { character_ = true; }

ShapeParams CharacterController::Describe() const {
    ShapeParams s;
    s.kind = Shape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.upright = true;
    return s;
}

// With the default 45 degrees this gives about 0.707, so a 60-degree slope, whose normal has y
// 0.5, is a wall.
float CharacterController::MinGroundNormalY() const { return std::cos(glm::radians(slopeLimit)); }

int CharacterController::Move(glm::vec3 motion) {
    SlideRequest request;
    request.capsule = shape();
    request.motion = motion;
    request.minGroundNormalY = MinGroundNormalY();
    request.self = &gameObject();
    SlideResult result = world().Service<PhysicsWorld>().Slide(request);
    if (result.offset != glm::vec3(0.0f)) transform().SetPosition(transform().position() + result.offset);
    flags_ = result.flags;
    return flags_;
}

} // namespace engine
