/*
 * Overlap and ray queries are run against a small fixed row of objects, and the colliders found
 * are compared by name. Two tables vary the place, layer mask and trigger flag over that row;
 * further tests change a transform or a collider setting between two queries and expect the next
 * one to follow. The query calls take no world, so they depend on the fixture's World being there.
 * The queries are made without stepping first, so colliders must be found as soon as they are
 * added.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsKit.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::World;

// A row of objects along x: a solid ball on layer 0 at x = 0, a trigger on layer 3 at
// x = 2, a solid box on layer 5 at x = 4, an inactive ball at x = 1 and a disabled one at x = 3.
class Queries : public ::testing::Test {
protected:
    // The order of creation matters: overlap results are expected as ball, trigger, box. The
    // inactive and disabled balls fill the gaps between them, where a query that failed to skip
    // them would find them.
    Queries() {
        engine::Log::SetConsoleEnabled(false);
        test::BallAt(world, "ball", {0, 0, 0}, 0.5f);
        test::BoxAt(world, "trigger", {2, 0, 0}, glm::vec3(1.0f), true).SetLayer(3);
        test::BoxAt(world, "box", {4, 0, 0}, glm::vec3(1.0f)).SetLayer(5);
        test::BallAt(world, "inactive", {1, 0, 0}, 0.5f).SetActive(false);
        test::BallAt(world, "disabled", {3, 0, 0}, 0.5f).GetComponent<engine::SphereCollider>()->SetEnabled(false);
    }
    // Keeps the order of the result, so comparing names also checks the order.
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> names;
        for (Collider* c : found) names.push_back(c->gameObject().name());
        return names;
    }
    World world;
};

struct OverlapCase {
    const char* name;
    // Lets GoogleTest print a failing case by name instead of as raw bytes.
    friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
    glm::vec3 centre;
    float radius;
    // Bit n admits layer n, so 1 << 5 finds only layer 5.
    int mask;
    bool triggers;
    std::vector<std::string> found;
};

// Adds the parameter interface to the existing fixture, so each case runs against a newly built
// row.
class Overlaps : public Queries, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(Overlaps, FindLiveCollidersInCreationOrder) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Names(Physics::OverlapSphere(c.centre, c.radius, c.mask, c.triggers)), c.found);
}

// A sphere at x = 2 with radius 2 spans 0 to 4 and meets all three live objects. From -1 with
// radius 0.5 it just reaches the ball's edge at -0.5, which counts; from -1.01 a gap of 0.01 is
// left. The last case probes 0.9 to 1.1, where only the inactive ball lies.
INSTANTIATE_TEST_SUITE_P(
    Physics, Overlaps,
    ::testing::Values(OverlapCase{"all of them", {2, 0, 0}, 2.0f, engine::kAllLayers, true, {"ball", "trigger", "box"}},
                      OverlapCase{"without triggers", {2, 0, 0}, 2.0f, engine::kAllLayers, false, {"ball", "box"}},
                      OverlapCase{"layer 5 only", {2, 0, 0}, 2.0f, 1 << 5, true, {"box"}},
                      OverlapCase{"layers 0 and 3", {2, 0, 0}, 2.0f, (1 << 0) | (1 << 3), true, {"ball", "trigger"}},
                      OverlapCase{"touching counts", {-1, 0, 0}, 0.5f, engine::kAllLayers, true, {"ball"}},
                      OverlapCase{"just apart", {-1.01f, 0, 0}, 0.5f, engine::kAllLayers, true, {}},
                      OverlapCase{"inactive and disabled are not there", {1, 0, 0}, 0.1f, engine::kAllLayers, true, {}}),
    test::CaseName<OverlapCase>);

// The unnamed namespace keeps this type apart from the RayCase of ShapeTest.cpp, which has other
// fields.
struct RayCase {
    const char* name;
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
    glm::vec3 origin, direction;
    float maxDistance;
    int mask;
    bool triggers;
    const char* hit;  // null: nothing
    float distance;
};

class Rays : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Rays, HitTheNearest) {
    const RayCase& c = GetParam();
    engine::RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
    // For an expected miss the case's distance is not read.
    if (!c.hit) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject().name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
}

// Distances are in world units even for a direction that is not of unit length: from 10 with
// direction -2 the box face at 4.5 is 5.5 away. A ray starting inside the ball does not hit it and
// goes on to the box face at 3.5. With a limit of 4 the ball's surface, 4.5 away, is out of reach,
// and a zero direction hits nothing.
INSTANTIATE_TEST_SUITE_P(
    Physics, Rays,
    ::testing::Values(RayCase{"nearest first", {-5, 0, 0}, {1, 0, 0}, 100, engine::kAllLayers, true, "ball", 4.5f},
                      RayCase{"from the far side", {10, 0, 0}, {-2, 0, 0}, 100, engine::kAllLayers, true, "box", 5.5f},
                      RayCase{"through a trigger", {1, 0, 0}, {1, 0, 0}, 100, engine::kAllLayers, false, "box", 2.5f},
                      RayCase{"into a trigger", {1, 0, 0}, {1, 0, 0}, 100, engine::kAllLayers, true, "trigger", 0.5f},
                      RayCase{"masked out", {-5, 0, 0}, {1, 0, 0}, 100, 1 << 5, true, "box", 8.5f},
                      RayCase{"too short", {-5, 0, 0}, {1, 0, 0}, 4.0f, engine::kAllLayers, true, nullptr, 0},
                      RayCase{"from inside the ball", {0, 0, 0}, {1, 0, 0}, 100, engine::kAllLayers, false, "box", 3.5f},
                      RayCase{"zero direction", {-5, 0, 0}, {0, 0, 0}, 100, engine::kAllLayers, true, nullptr, 0}),
    test::CaseName<RayCase>);

TEST_F(Queries, RotatedAndScaledBoxIsQueriedAsItStandsNow) {
    GameObject& box = test::BoxAt(world, "turned", {0, 10, 0}, glm::vec3(1.0f));
    box.transform().SetLocalScale({4, 1, 1});
    box.transform().SetEulerAngles({0, 90, 0});  // now long along z
    // Scaled to 4 along its own x and turned a quarter, the box reaches from -2 to 2 in z but only
    // from -0.5 to 0.5 in x. So the probe at z = 1.8 finds it and the one at x = 1.8 does not.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 10, 1.8f}, 0.1f)), std::vector<std::string>{"turned"});
    EXPECT_TRUE(Physics::OverlapSphere({1.8f, 10, 0}, 0.1f).empty());
    box.transform().SetPosition({0, 20, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 1.8f}, 0.1f).empty()) << "moved by code, seen at once";
}

// Wraps a writer for one kind of collider so that it fits a table of plain Collider writers. The
// kind is spelled out at each call, since it cannot be deduced from a lambda. The cast is
// unchecked, so a row's adder must make that same kind.
template <class C>
std::function<void(Collider&)> Set(void (*write)(C&)) {
    return [write](Collider& c) { write(static_cast<C&>(c)); };
}

// A shape is kept between queries; a setting written after one is seen by the next, whatever
// the kind of collider and whichever of its settings: the shape is the one a collider made with
// that setting from the start has.
TEST_F(Queries, ASettingWrittenAfterAQueryIsSeenByTheNext) {
    struct Case {
        const char* name;
        std::function<Collider&(GameObject&)> add;
        std::function<void(Collider&)> set;
    };
    // The return type is written out because a deduced one would drop the reference and yield a
    // value.
    auto box = [](GameObject& o) -> Collider& { return o.AddComponent<engine::BoxCollider>(); };
    auto ball = [](GameObject& o) -> Collider& { return o.AddComponent<engine::SphereCollider>(); };
    auto capsule = [](GameObject& o) -> Collider& { return o.AddComponent<engine::CapsuleCollider>(); };
    auto character = [](GameObject& o) -> Collider& { return o.AddComponent<engine::CharacterController>(); };
    // A new row needs a value that moves the lower corner of the bounds, because the loop demands
    // a difference there.
    const std::vector<Case> cases = {
        {"box size", box, Set<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = {3, 1, 2}; })},
        {"box centre", box, Set<engine::BoxCollider>([](engine::BoxCollider& c) { c.center = {0, 1, 0}; })},
        {"ball radius", ball, Set<engine::SphereCollider>([](engine::SphereCollider& c) { c.radius = 2.0f; })},
        {"ball centre", ball, Set<engine::SphereCollider>([](engine::SphereCollider& c) { c.center = {1, 0, 0}; })},
        {"capsule radius", capsule, Set<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.radius = 0.25f; })},
        {"capsule height", capsule, Set<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.height = 5.0f; })},
        {"capsule direction", capsule,
         Set<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.direction = engine::CapsuleDirection::X; })},
        {"capsule centre", capsule,
         Set<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.center = {0, 0, 1}; })},
        {"character radius", character,
         Set<engine::CharacterController>([](engine::CharacterController& c) { c.radius = 1.0f; })},
        {"character height", character,
         Set<engine::CharacterController>([](engine::CharacterController& c) { c.height = 4.0f; })},
        {"character centre", character,
         Set<engine::CharacterController>([](engine::CharacterController& c) { c.center = {0, 1, 0}; })},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Both colliders get the same position and turn, so their shapes can be compared exactly,
        // without a tolerance.
        auto place = [&](const char* name) -> GameObject& {
            GameObject& o = world.CreateObject(name);
            o.transform().SetPosition({1, 20, 3});
            o.transform().SetEulerAngles({0, 30, 0});
            return o;
        };
        Collider& changed = test.add(place("changed"));
        // Must come before the setting is written, or there would be no kept shape to go stale.
        // The bounds are copied, so they still hold the old values afterwards.
        const engine::Aabb before = changed.bounds();  // the first query builds the shape
        test.set(changed);
        Collider& fresh = test.add(place("fresh"));
        // Written before this collider's first query, so its shape is built with the setting from
        // the start.
        test.set(fresh);
        const engine::Shape& now = changed.shape();
        const engine::Shape& expected = fresh.shape();
        // Guards against a setting that changes nothing, with which a stale shape would pass the
        // comparisons below.
        EXPECT_NE(before.min, now.bounds.min);
        EXPECT_EQ(now.bounds.min, expected.bounds.min);
        EXPECT_EQ(now.bounds.max, expected.bounds.max);
        EXPECT_EQ(now.a, expected.a);
        EXPECT_EQ(now.b, expected.b);
        EXPECT_EQ(now.radius, expected.radius);
        // The shapes may live inside their colliders, so they are compared before the objects are
        // destroyed.
        world.Destroy(&changed.gameObject());
        world.Destroy(&fresh.gameObject());
        world.StepFrames(1);
    }
}

} // namespace
