#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box: `size` in the object's space, scaled and turned with its transform.
class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.0f};

protected:
    ShapeParams Describe() const override {
        ShapeParams s;
        s.kind = Shape::Kind::Box;
        s.center = center;
        s.size = size;
        return s;
    }
    bool StillDescribes(const ShapeParams& built) const override {
        return built.center == center && built.size == size;
    }
};

} // namespace engine
