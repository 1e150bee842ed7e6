#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space.
struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    Aabb Expanded(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }
    Aabb Union(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
};

// A collider's shape in world space. Spheres and capsules are a core (a point or a segment)
// grown by a radius; boxes are oriented boxes with no radius.
struct Shape {
    enum class Kind : std::uint8_t { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    glm::vec3 a{0.0f};  // sphere centre, capsule segment start, box centre
    glm::vec3 b{0.0f};  // capsule segment end (equal to a for a sphere and a box)
    float radius = 0.0f;
    glm::mat3 axes{1.0f};  // box: its unit axes in world space, as columns
    glm::vec3 halfExtents{0.0f};
    Aabb bounds;

    static Shape Sphere(glm::vec3 centre, float radius);
    static Shape Capsule(glm::vec3 a, glm::vec3 b, float radius);
    static Shape Box(glm::vec3 centre, const glm::mat3& axes, glm::vec3 halfExtents);

    bool Round() const { return kind != Kind::Box; }
    glm::vec3 Center() const { return (a + b) * 0.5f; }
    bool Contains(glm::vec3 point) const;
    // The same shape moved by an offset.
    Shape Translated(glm::vec3 offset) const;
};

// How two shapes lie: the distance between their surfaces (negative while they overlap, then
// it is the depth), the unit normal pointing from b towards a (the way a leaves b), and a
// point between them on the touching surfaces. For two boxes the distance of separated boxes
// is a lower bound (the widest separating axis), exact enough for contact tolerances.
struct Separation {
    float distance = 0.0f;
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 point{0.0f};
};
Separation Separate(const Shape& a, const Shape& b);

struct RayHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};
// Casts a ray (unit direction) at a shape. A ray that starts inside the shape does not hit it.
bool RaycastShape(const Shape& shape, glm::vec3 origin, glm::vec3 direction, float maxDistance, RayHit& hit);

} // namespace engine
