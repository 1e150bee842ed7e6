/*
 * Tests which objects a sight detector lists, in what order, and when the list changes. The
 * fixture puts a detector at the origin, tests place balls and walls around it, and stepping the
 * world refreshes the view. Table-driven cases cover range, angle, layers, walls and triggers one
 * at a time. The remaining tests cover ordering, the detector's own carrier, the timing within a
 * fixed step, and removal from the list without waiting for a step.
 */
#include "engine/physics/PhysicsTypes.h"
#include "engine/sight/SightDetectSystem.h"
#include "engine/sight/SightTypes.h"
#include "tests/engine/physics/PhysicsKit.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::World;
using Zorvath::Framework::SightDetectSystem;

std::vector<std::string> Names(const SightDetectSystem& sight) {
    std::vector<std::string> names;
    // The entries are references that can be empty, so each one is tested before its name is read.
    for (const auto& ref : sight.inSightList()) names.push_back(ref ? ref->name() : "<gone>");
    return names;
}

// A point at a distance from the origin, turned off the +z axis.
glm::vec3 At(float distance, float degreesOff) {
    float r = glm::radians(degreesOff);
    // Positive angles turn towards +x and negative ones towards -x. `At(6, -20)` is about (-2.05,
    // 0, 5.64).
    return {distance * std::sin(r), 0.0f, distance * std::cos(r)};
}

// A detector at the origin looking along +z: 10 units, 45 degrees either side.
class Sight : public ::testing::Test {
protected:
    Sight() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterPhysicsTypes();
        engine::RegisterSightTypes();
        eye = &world.CreateObject("eye");
        sight = &eye->AddComponent<SightDetectSystem>();
        sight->range = 10.0f;
        sight->halfAngle = 45.0f;
        // All bits are set except bit 4, so a wall can hide a target without appearing in the list
        // itself.
        sight->layerMask = ~(1 << 4);  // walls are on layer 4: in the way, never looked for
    }
    GameObject& Target(std::string name, glm::vec3 at) { return test::BallAt(world, std::move(name), at, 0.3f); }

    World world;
    GameObject* eye = nullptr;
    SightDetectSystem* sight = nullptr;
};

// The defaults describe a solid target on layer 0 with a clear view, which is seen. Each case
// states just what differs from that.
struct ViewCase {
    const char* name;
    glm::vec3 at;
    int layer = 0;
    bool trigger = false;
    bool wall = false;        // a solid wall across the view at z = 3, on layer 4
    // Changes the detector after the scene is built and before the step that looks. A plain
    // function pointer suffices because the lambdas in the table capture nothing.
    void (*tune)(SightDetectSystem&) = nullptr;
    bool seen = true;
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
};

class Membership : public Sight, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(Membership, SeenOrNot) {
    const ViewCase& c = GetParam();
    GameObject& target = test::BallAt(world, "target", c.at, 0.3f, c.trigger);
    target.SetLayer(c.layer);
    // The wall stands at z = 3, between the eye at 0 and the targets at z = 5.
    if (c.wall) test::BoxAt(world, "wall", {0, 0, 3}, {20, 5, 0.2f}).SetLayer(4);
    if (c.tune) c.tune(*sight);
    world.StepFrames(1);
    EXPECT_EQ(Names(*sight), c.seen ? std::vector<std::string>{"target"} : std::vector<std::string>{});
}

// The cases at 44 and 46 degrees lie on either side of the 45-degree limit. Three cases repeat the
// wall: it hides the target until either line of sight is switched off or its layer is taken out
// of the obstacle mask.
INSTANTIATE_TEST_SUITE_P(
    Sight, Membership,
    ::testing::Values(
        ViewCase{"straight ahead", {0, 0, 5}},
        ViewCase{"beyond its range", {0, 0, 10.5f}, 0, false, false, nullptr, false},
        ViewCase{"just inside the cone", At(5, 44), 0, false, false, nullptr, true},
        ViewCase{"just outside the cone", At(5, 46), 0, false, false, nullptr, false},
        ViewCase{"behind", {0, 0, -5}, 0, false, false, nullptr, false},
        ViewCase{"a wider cone sees further round", At(5, 80), 0, false, false,
                 [](SightDetectSystem& s) { s.halfAngle = 85; }, true},
        ViewCase{"on a layer it does not look at", {0, 0, 5}, 2, false, false,
                 [](SightDetectSystem& s) { s.layerMask = ~(1 << 2); }, false},
        ViewCase{"behind a wall", {0, 0, 5}, 0, false, true, nullptr, false},
        ViewCase{"behind a wall without line of sight", {0, 0, 5}, 0, false, true,
                 [](SightDetectSystem& s) { s.lineOfSight = false; }, true},
        ViewCase{"behind a wall that is no obstacle", {0, 0, 5}, 0, false, true,
                 [](SightDetectSystem& s) { s.obstacleMask = ~(1 << 4); }, true},
        ViewCase{"a trigger", {0, 0, 5}, 0, true, false, nullptr, false},
        ViewCase{"a trigger when triggers count", {0, 0, 5}, 0, true, false,
                 [](SightDetectSystem& s) { s.includeTriggers = true; }, true}),
    test::CaseName<ViewCase>);

TEST_F(Sight, NearestFirstEqualDistancesInCreationOrderEachObjectOnce) {
    Target("far left", At(6, -20));
    // Created between the two far targets, so their order shows that the tie at 6 units is settled
    // by creation.
    Target("near", At(3, 10));
    Target("far right", At(6, 20));
    GameObject& twice = Target("two colliders", At(8, 0));
    // The centre is relative to the object, so at z = 8 this second collider lies at z = 4. The
    // object is therefore ranked at 4 units, between 3 and 6, and is listed once although both
    // colliders are in view.
    twice.AddComponent<engine::SphereCollider>().center = {0, 0, -4};  // 4 units away: the nearer counts
    world.StepFrames(1);
    EXPECT_EQ(Names(*sight), (std::vector<std::string>{"near", "two colliders", "far left", "far right"}));
}

TEST_F(Sight, ItsOwnCarrierIsNeverSeenAndNeverInTheWay) {
    // The box surrounds the eye. If the carrier were not left out, it could be listed as a target
    // or block the line to the real one.
    GameObject& guard = test::BoxAt(world, "guard", {0, 0, 0}, {2, 2, 2});
    eye->SetParent(&guard);
    eye->transform().SetLocalPosition({0, 0.5f, 0});
    Target("target", {0, 0, 5});
    world.StepFrames(1);
    EXPECT_EQ(Names(*sight), std::vector<std::string>{"target"});
}

// Reads the in-sight list in every fixed step.
class Reader : public engine::Component {
public:
    explicit Reader(SightDetectSystem* sight) : sight_(sight) {}
    std::vector<std::size_t> counts;
    // Reads the list from inside the step, because a check after `StepFrames` could not tell
    // whether the refresh came before or after the components.
    void OnFixedUpdate() override { counts.push_back(sight_->inSightList().size()); }

private:
    SightDetectSystem* sight_;
};

TEST_F(Sight, FixedStepHooksReadTheViewOfTheirOwnStep) {
    Reader& reader = world.CreateObject("reader").AddComponent<Reader>(sight);
    GameObject& target = Target("target", {0, 0, -5});
    world.StepFrames(1);
    target.transform().SetPosition({0, 0, 5});
    world.StepFrames(1);
    target.transform().SetPosition({0, 0, -5});
    world.StepFrames(1);
    // The target is behind, in front, then behind again. A view refreshed after the components
    // would be one step late and give 0, 0, 1.
    EXPECT_EQ(reader.counts, (std::vector<std::size_t>{0, 1, 0}));
}

TEST_F(Sight, DestroyedOrDeactivatedObjectsLeaveTheListAtOnce) {
    GameObject& doomed = Target("doomed", At(4, -10));
    GameObject& sleeper = Target("sleeper", At(5, 0));
    Target("stays", At(6, 10));
    world.StepFrames(1);
    ASSERT_EQ(Names(*sight), (std::vector<std::string>{"doomed", "sleeper", "stays"}));
    // No step follows before the list is read, so the list itself must leave out objects that are
    // destroyed or inactive.
    world.Destroy(&doomed);
    sleeper.SetActive(false);
    EXPECT_EQ(Names(*sight), std::vector<std::string>{"stays"}) << "before any refresh";
}

TEST_F(Sight, EmptyWhileSwitchedOffAndFilledAgainAtTheNextStep) {
    Target("target", {0, 0, 5});
    world.StepFrames(1);
    ASSERT_EQ(sight->inSightList().size(), 1u);
    // Switching off empties the list at once. Switching on again does not bring the old entries
    // back, as they could be out of date, so the list stays empty until the next step.
    sight->SetEnabled(false);
    EXPECT_TRUE(sight->inSightList().empty());
    world.StepFrames(2);
    EXPECT_TRUE(sight->inSightList().empty());
    sight->SetEnabled(true);
    EXPECT_TRUE(sight->inSightList().empty()) << "until it looks again";
    world.StepFrames(1);
    EXPECT_EQ(sight->inSightList().size(), 1u);
    // Deactivating the carrier has the same effect as disabling the component.
    eye->SetActive(false);
    EXPECT_TRUE(sight->inSightList().empty());
}

// The world's physics is made on first use; here that is inside the sight service's own
// fixed-step hook, which the new physics hook joins while the detectors are being refreshed.
TEST(SightService, PhysicsFirstMadeWhileTheDetectorsLookIsSafe) {
    engine::Log::SetConsoleEnabled(false);
    World world;
    auto& first = world.CreateObject("first").AddComponent<SightDetectSystem>();
    // A second detector means that the service still has one to refresh after the first has caused
    // the physics to be made.
    world.CreateObject("second").AddComponent<SightDetectSystem>();
    // Four hooks in all, so the physics hook lands on a full list and moves it.
    for (int i = 0; i < 3; ++i) world.AddPhaseHook(engine::FramePhase::Tweens, [] {});
    world.StepFrames(2);
    // The world holds nothing to see, so the list is empty in any case. What matters is that both
    // frames run to the end while the hook list changes under the running hook.
    EXPECT_TRUE(first.inSightList().empty());
}

} // namespace
