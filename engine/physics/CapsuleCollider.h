#pragma once

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X, Y, Z };

// A capsule along one axis of its object: `height` from end to end, rounded by `radius`.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleDirection direction = CapsuleDirection::Y;

protected:
    ShapeParams Describe() const override {
        ShapeParams s;
        s.kind = Shape::Kind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.axis = static_cast<int>(direction);
        return s;
    }
    bool StillDescribes(const ShapeParams& built) const override {
        return built.center == center && built.radius == radius && built.height == height &&
               built.axis == static_cast<int>(direction);
    }
};

} // namespace engine
