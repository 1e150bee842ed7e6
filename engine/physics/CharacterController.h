#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// What a collide-and-slide move touched.
enum CollisionFlags : int {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

// An upright capsule moved by code: Move slides it along the solid colliders in its way
// (those of its own object and its children excepted) instead of passing through them. It
// stays upright whatever its object's rotation. It is always solid: dynamic bodies are pushed
// out of it, and it raises contacts with the solid colliders it touches. A body on its object
// is driven by it, never by physics.
class CharacterController final : public Collider {
public:
    CharacterController();

    float radius = 0.5f;
    float height = 2.0f;
    float slopeLimit = 45.0f;  // degrees: steeper ground is a wall

    // Moves by `motion` now, returns what it touched (CollisionFlags).
    int Move(glm::vec3 motion);
    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    int collisionFlags() const { return flags_; }
    // cos(slopeLimit): the least upward normal that counts as ground.
    float MinGroundNormalY() const;

protected:
    ShapeParams Describe() const override;
    bool StillDescribes(const ShapeParams& built) const override {
        return built.center == center && built.radius == radius && built.height == height;
    }

private:
    int flags_ = kCollidedNone;
};

} // namespace engine
