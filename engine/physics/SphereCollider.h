#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

protected:
    ShapeParams Describe() const override {
        ShapeParams s;
        s.kind = Shape::Kind::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
    bool StillDescribes(const ShapeParams& built) const override {
        return built.center == center && built.radius == radius;
    }
};

} // namespace engine
