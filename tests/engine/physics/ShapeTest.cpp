/*
 * The distance between two shapes and the hit of a ray on one shape are checked on bare Shape
 * values, with no World or objects involved. Each of the two tables feeds one parameterised test,
 * with results that can be worked out by hand. Separations are tested in both directions, so a row
 * also covers the swapped pair. Box rows use either the plain axes or a turn about y.
 */
#include "engine/physics/Shape.h"
#include "tests/engine/physics/PhysicsKit.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Shape;

// The axes of a box turned about y. At 45 degrees a box with half extents of 1 points an edge
// along x, reaching the square root of 2 from its centre.
glm::mat3 Turned(float yawDegrees) {
    return glm::mat3_cast(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
}

struct SeparationCase {
    const char* name;
    friend void PrintTo(const SeparationCase& c, std::ostream* os) { *os << c.name; }
    Shape a, b;
    // The gap between the surfaces: 0 when they touch, negative by the depth when they overlap.
    float distance;
    glm::vec3 normal;  // from b towards a
};

class Separations : public ::testing::TestWithParam<SeparationCase> {};

TEST_P(Separations, DistanceAndNormal) {
    const SeparationCase& c = GetParam();
    engine::Separation s = engine::Separate(c.a, c.b);
    EXPECT_NEAR(s.distance, c.distance, 1e-4f) << c.name;
    EXPECT_NEAR(s.normal.x, c.normal.x, 1e-3f) << c.name;
    EXPECT_NEAR(s.normal.y, c.normal.y, 1e-3f) << c.name;
    EXPECT_NEAR(s.normal.z, c.normal.z, 1e-3f) << c.name;
    // Swapping the shapes flips the normal and keeps the distance.
    engine::Separation back = engine::Separate(c.b, c.a);
    EXPECT_NEAR(back.distance, c.distance, 1e-4f) << c.name;
    EXPECT_NEAR(glm::dot(back.normal, c.normal), -1.0f, 1e-3f) << c.name;
}

// The axes of a box that is not turned.
const glm::mat3 kAxes(1.0f);
// About 0.707, each non-zero part of a unit vector halfway between two axes.
const float kHalfSqrt2 = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Shapes, Separations,
    ::testing::Values(
        SeparationCase{"spheres apart", Shape::Sphere({3, 0, 0}, 1), Shape::Sphere({0, 0, 0}, 1), 1.0f, {1, 0, 0}},
        SeparationCase{"spheres overlapping", Shape::Sphere({0, 1.5f, 0}, 1), Shape::Sphere({0, 0, 0}, 1), -0.5f, {0, 1, 0}},
        SeparationCase{"sphere resting on a box", Shape::Sphere({0, 1.5f, 0}, 0.5f),
                       Shape::Box({0, 0, 0}, kAxes, {2, 1, 2}), 0.0f, {0, 1, 0}},
        SeparationCase{"sphere centre inside a box leaves by the nearest face", Shape::Sphere({1.8f, 0, 0}, 0.5f),
                       Shape::Box({0, 0, 0}, kAxes, {2, 1, 2}), -0.7f, {1, 0, 0}},
        SeparationCase{"sphere by a box edge", Shape::Sphere({2, 2, 0}, 0.5f), Shape::Box({0, 0, 0}, kAxes, {1, 1, 1}),
                       std::sqrt(2.0f) - 0.5f, {kHalfSqrt2, kHalfSqrt2, 0}},
        SeparationCase{"upright capsule sunk into a floor", Shape::Capsule({0, 0.4f, 0}, {0, 1.4f, 0}, 0.5f),
                       Shape::Box({0, -0.5f, 0}, kAxes, {10, 0.5f, 10}), -0.1f, {0, 1, 0}},
        SeparationCase{"lying capsule beside a wall", Shape::Capsule({-1, 0, 2}, {1, 0, 2}, 0.5f),
                       Shape::Box({0, 0, 0}, kAxes, {5, 5, 1}), 0.5f, {0, 0, 1}},
        SeparationCase{"capsules crossing", Shape::Capsule({0, 0, -1}, {0, 0, 1}, 0.5f),
                       Shape::Capsule({-1, -0.8f, 0}, {1, -0.8f, 0}, 0.5f), -0.2f, {0, 1, 0}},
        SeparationCase{"stacked boxes", Shape::Box({0, 1.9f, 0}, kAxes, {1, 1, 1}), Shape::Box({0, 0, 0}, kAxes, {1, 1, 1}),
                       -0.1f, {0, 1, 0}},
        SeparationCase{"box turned 45 degrees beside a box", Shape::Box({3, 0, 0}, Turned(45), {1, 1, 1}),
                       Shape::Box({0, 0, 0}, kAxes, {1, 1, 1}), 2.0f - std::sqrt(2.0f), {1, 0, 0}}),
    test::CaseName<SeparationCase>);

// Rows that expect a miss leave distance and normal at zero; the test returns before it reads
// them.
struct RayCase {
    const char* name;
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
    Shape shape;
    glm::vec3 origin, direction;
    bool hits;
    float distance;
    glm::vec3 normal;
};

class ShapeRays : public ::testing::TestWithParam<RayCase> {};

TEST_P(ShapeRays, HitDistanceAndNormal) {
    const RayCase& c = GetParam();
    engine::RayHit hit;
    // The direction is made unit length first, so the distance along the ray is in world units.
    bool hits = engine::RaycastShape(c.shape, c.origin, glm::normalize(c.direction), 100.0f, hit);
    ASSERT_EQ(hits, c.hits) << c.name;
    if (!hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    // The length of the difference checks all three parts of the normal at once.
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-3f) << c.name;
}

// A ray that starts inside a sphere or a box does not hit it. For the turned box the near edge is
// at z = 5 - 1.414 on the line x = 0, and its face recedes by 0.3 at x = 0.3, which gives about
// 3.886. The capsule rows subtract the radius from the distance to the axis or its end: 5 - 0.5 =
// 4.5 at the side, 3 - 0.5 = 2.5 at the cap.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRays,
    ::testing::Values(
        RayCase{"sphere head on", Shape::Sphere({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, true, 4.0f, {0, 0, -1}},
        RayCase{"sphere missed", Shape::Sphere({0, 3, 5}, 1), {0, 0, 0}, {0, 0, 1}, false, 0, {}},
        RayCase{"from inside a sphere", Shape::Sphere({0, 0, 0}, 1), {0, 0, 0}, {0, 0, 1}, false, 0, {}},
        RayCase{"behind the ray", Shape::Sphere({0, 0, -5}, 1), {0, 0, 0}, {0, 0, 1}, false, 0, {}},
        RayCase{"box face", Shape::Box({0, 0, 5}, kAxes, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, true, 4.0f, {0, 0, -1}},
        RayCase{"turned box face", Shape::Box({0, 0, 5}, Turned(45), {1, 1, 1}), {0.3f, 0, 0}, {0, 0, 1}, true,
                5.3f - std::sqrt(2.0f), {kHalfSqrt2, 0, -kHalfSqrt2}},
        RayCase{"from inside a box", Shape::Box({0, 0, 0}, kAxes, {1, 1, 1}), {0, 0, 0.5f}, {0, 0, 1}, false, 0, {}},
        RayCase{"capsule side", Shape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f), {0, 0.5f, 0}, {0, 0, 1}, true, 4.5f, {0, 0, -1}},
        RayCase{"capsule end cap", Shape::Capsule({0, 0, 3}, {0, 0, 6}, 0.5f), {0, 0, 0}, {0, 0, 1}, true, 2.5f, {0, 0, -1}},
        RayCase{"down onto a capsule", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.5f), {0.5f, 5, 0}, {0, -1, 0}, true, 4.5f,
                {0, 1, 0}}),
    test::CaseName<RayCase>);

} // namespace
