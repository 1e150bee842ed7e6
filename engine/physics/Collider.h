#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Shape.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Layer masks: bit n stands for layer n.
inline constexpr int kAllLayers = -1;
inline bool InLayerMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
}

// What a collider's fields describe, in its object's space. The world shape is rebuilt when
// this or the transform changes.
struct ShapeParams {
    Shape::Kind kind = Shape::Kind::Sphere;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};   // box: full size
    float radius = 0.5f;    // sphere, capsule
    float height = 2.0f;    // capsule: end to end
    int axis = 1;           // capsule: 0 X, 1 Y, 2 Z of the object
    bool upright = false;   // capsule stays along world up whatever the object's rotation
    bool operator==(const ShapeParams&) const = default;
};

// Base of the box, sphere and capsule colliders. A collider is solid (it blocks bodies and
// characters and raises contacts) or a trigger (it only reports what overlaps it). Its layer
// and tag are its object's; its enabled switch is the component's. It takes part in physics
// while it is enabled on an object active in the hierarchy.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // offset of the shape in the object's space

    int layer() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The world shape and bounds as the transform stands now (a rotated box is bounded by its
    // enclosing box).
    const Shape& shape() const;
    const Aabb& bounds() const { return shape().bounds; }
    // The body on this object or the nearest ancestor, if any.
    Rigidbody* attachedRigidbody() const;
    // The order in which colliders first took part in physics (became live): it fixes the
    // order of events and query results. 0 before that.
    std::uint32_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual ShapeParams Describe() const = 0;
    // Whether the fields still say what `built` (their last description) says; asked on every
    // query, so it reads only the fields of the collider's own kind.
    virtual bool StillDescribes(const ShapeParams& built) const = 0;
    bool character_ = false;  // a character controller: moved by code, always solid

private:
    friend class PhysicsWorld;
    // Inside a physics step no other code runs, so the fields read at the step's start hold:
    // only the transform can have moved since.
    const Shape& StepShape() const;
    void Rebuild(const ShapeParams& params) const;

    mutable Shape shape_;
    mutable ShapeParams builtFrom_;
    mutable std::uint64_t builtVersion_ = 0;
    mutable bool built_ = false;
    // Names the shape's content: a rebuild to what it was just before (a resting body that
    // sinks and is pushed back each step) takes the earlier stamp back, so results worked out
    // for that content still hold.
    mutable Shape previousShape_;
    mutable std::uint32_t stamp_ = 0, previousStamp_ = 0, lastStamp_ = 0;
    std::uint32_t serial_ = 0;
    int proxy_ = -1;  // its place in the broad phase while registered
};

} // namespace engine
