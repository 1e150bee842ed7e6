// Two worlds built alike and fed the same scripted input must stay identical, bit for bit:
// nothing in physics, characters, agents, sight or splines may depend on addresses, the wall
// clock or the order of an unordered container.

#include "tests/engine/character/CharacterKit.h"

#include "engine/character/FirstPersonLook.h"
#include "engine/character/FollowCamera.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavTypes.h"
#include "engine/sight/SightDetectSystem.h"
#include "engine/sight/SightTypes.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineTypes.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::World;

// The input script: each row holds for its number of frames; a jump is pressed on the row's
// first frame.
struct Row {
    int frames;
    glm::vec2 move;
    glm::vec2 look;
    bool jump;
};
// The rows add up to 360 frames, after which the script starts over; a run of 600 frames plays it
// once and then 240 frames more.
constexpr std::array<Row, 10> kScript{{
    {40, {0, 1}, {2, 0}, false},
    {25, {1, 0.5f}, {-1, 1}, true},
    {30, {0, 0}, {3, -2}, false},
    {45, {-1, 0}, {0, 0}, true},
    {60, {-0.7f, -0.7f}, {0.5f, 0.5f}, false},
    {20, {0.3f, 1}, {-2, 0}, true},
    {35, {1, -1}, {1, -1}, false},
    {50, {0, -1}, {0, 0}, true},
    {15, {0, 0}, {-4, 2}, false},
    {40, {0.5f, 0.5f}, {0, 0}, true},
}};

// Finds the row by taking row lengths off the wrapped frame until the rest fits. Frame 425 wraps
// to 65; less 40 and 25 that leaves 0, so it is the first frame of the third row. The result
// depends on the frame number alone, so both worlds read the same input without sharing a cursor.
// Frames must not be negative.
const Row& RowAt(std::int64_t frame, bool& firstFrame) {
    int total = 0;
    for (const Row& r : kScript) total += r.frames;
    int f = static_cast<int>(frame % total);
    for (const Row& r : kScript) {
        if (f < r.frames) {
            firstFrame = f == 0;
            return r;
        }
        f -= r.frames;
    }
    firstFrame = false;
    return kScript[0];
}

// Counts what enters its volume.
class Counter : public engine::Component {
public:
    int enters = 0;
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

// What a test keeps of one built world. The walkers' landed and jumped handlers hold references to
// the elements of walkers, so a Scene must stay where it is once Build has filled it.
struct Scene {
    std::array<test::Walker, 3> walkers;
    std::vector<Counter*> counters;
    std::vector<engine::NavAgent*> agents;
    Zorvath::Framework::SightDetectSystem* sight = nullptr;
    // A running sum of the sight list's size over the frames, not a count of distinct objects: two
    // objects seen for ten frames add 20.
    std::size_t sightSeen = 0;
};

// Makes the objects in a fixed order from constants and loop counters, with no random numbers, so
// two calls give worlds that are alike from the start.
void Build(World& world, Scene& scene) {
    test::Floor(world, 30);
    for (int side = 0; side < 4; ++side) {
        glm::vec3 at = side < 2 ? glm::vec3(side == 0 ? -30 : 30, 1, 0) : glm::vec3(0, 1, side == 2 ? -30 : 30);
        glm::vec3 size = side < 2 ? glm::vec3(1, 2, 60) : glm::vec3(60, 2, 1);
        test::BoxAt(world, "wall", at, size);
    }
    // The centre rises by half of what the height gains, which keeps each bottom at y = 0 while
    // the tops climb from 0.6 to 1.8.
    for (int i = 0; i < 5; ++i) test::BoxAt(world, "step", {-8.0f + 4.0f * i, 0.3f + 0.15f * i, 6}, {3, 0.6f + 0.3f * i, 3});
    GameObject& ramp = test::BoxAt(world, "ramp", {6, 0.5f, -6}, {6, 0.4f, 4});
    ramp.transform().SetEulerAngles({0, 0, 15});

    for (int i = 0; i < 12; ++i) {
        // The spots lie closer together sideways than the bodies are wide, so they fall onto one
        // another and pile up. The 1.2 between heights exceeds their 0.8 size, so none overlap at
        // the start.
        glm::vec3 at(-3.0f + 0.4f * (i % 4), 2.0f + 1.2f * i, -3.0f + 0.3f * (i % 3));
        GameObject& o = i % 2 ? test::BallAt(world, "ball", at, 0.4f) : test::BoxAt(world, "crate", at, glm::vec3(0.8f));
        auto& body = test::AddBody(o);
        body.velocity = {0.2f * (i % 5), 0, -0.1f * (i % 3)};
        if (i == 5) body.AddTorque({0, 50, 10}, engine::ForceMode::Impulse);
    }
    for (int i = 0; i < 6; ++i) {
        GameObject& v = test::BoxAt(world, "volume", {-10.0f + 4.0f * i, 1, -10}, {3, 2, 3}, true);
        scene.counters.push_back(&v.AddComponent<Counter>());
    }

    for (std::size_t i = 0; i < scene.walkers.size(); ++i) {
        test::Walker& w = scene.walkers[i];
        // MakeWalker comes first because it installs hooks of its own, which the two assignments
        // below replace; its landing and jump counters stay in use. The capsules reach to z =
        // -8.4, just clear of the volumes that end at z = -8.5.
        test::MakeWalker(world, w, {-4.0f + 4.0f * static_cast<float>(i), 0, -8}, "walker");
        // Shifts each walker within the script so the three act differently: at frame count 0 the
        // third reads frame 200, the first frame of the sixth row, which is a jump.
        int offset = 100 * static_cast<int>(i);
        w.character->moveInputHook = [offset](engine::WalkingCharacter& c) {
            bool first;
            const Row& r = RowAt(c.world().time().frameCount + offset, first);
            c.SetMovementDirection(c.CameraRelative(r.move));
            if (first && r.jump) c.Jump();
        };
        w.character->lookInputHook = [offset](engine::WalkingCharacter& c) {
            bool first;
            return RowAt(c.world().time().frameCount + offset, first).look;
        };
    }
    GameObject& cam = world.CreateObject("camera");
    auto& follow = cam.AddComponent<engine::FollowCamera>();
    follow.character = scene.walkers[0].character;
    follow.BeginYaw = 20;
    scene.walkers[0].character->camera = &cam.transform();
    GameObject& eye = world.CreateObject("eye", scene.walkers[1].object);
    eye.transform().SetLocalPosition({0, 1.6f, 0});
    scene.walkers[1].object->AddComponent<engine::FirstPersonLook>().camera = &eye.transform();
    scene.walkers[1].character->camera = &eye.transform();
    // The look component turns this body, so the walking must not turn it as well.
    scene.walkers[1].character->rotationMode = engine::RotationMode::None;

    for (int i = 0; i < 4; ++i) {
        GameObject& o = world.CreateObject("agent");
        o.SetTag("Enemy");
        o.transform().SetPosition({10.0f, 0, -10.0f + 5.0f * i});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = {0.8f, 1.8f, 0.8f};
        box.center = {0, 0.9f, 0};
        auto& agent = o.AddComponent<engine::NavAgent>();
        agent.speed = 2.0f + 0.5f * i;
        agent.stoppingDistance = 0.5f * i;
        agent.radius = 0.4f;
        agent.height = 1.8f;
        scene.agents.push_back(&agent);
    }

    GameObject& guard = world.CreateObject("guard");
    auto& path = guard.AddComponent<engine::SplineFollower>();
    path.points = {{-5, 0, 10}, {5, 0, 10}, {5, 0, 15}};
    path.loopMode = engine::SplineLoopMode::PingPong;
    // As a child of the guard, the eye is carried along the spline, and what it can see changes
    // with the guard's place.
    GameObject& guardEye = world.CreateObject("guardEye", &guard);
    guardEye.transform().SetLocalPosition({0, 1.5f, 0});
    auto& sight = guardEye.AddComponent<Zorvath::Framework::SightDetectSystem>();
    sight.range = 25;
    sight.halfAngle = 70;
    scene.sight = &sight;
}

// Feeds the agents their destinations and notes what the sight saw.
void Drive(World& world, Scene& scene) {
    std::int64_t frame = world.time().frameCount;
    for (std::size_t i = 0; i < scene.agents.size(); ++i) {
        // Gives each agent one turn in 90 frames, ten frames apart. At frame 100 agent 1 has its
        // turn and heads for walker (1 + 1) % 3 = 2.
        if (frame % 90 != static_cast<std::int64_t>(i) * 10) continue;
        const test::Walker& target = scene.walkers[(frame / 90 + i) % scene.walkers.size()];
        scene.agents[i]->SetDestination(target.position());
        // Stops the agent on every fourth turn: agent 2 is halted at frame 290 and released at
        // 380.
        scene.agents[i]->isStopped = (frame / 90) % 4 == 3;
    }
    scene.sightSeen += scene.sight->inSightList().size();
}

// Runs ten floats of each live object, its world position, rotation and scale, through one hash,
// so two worlds can be compared by a single number.
std::uint64_t HashTransforms(World& world) {
    std::uint64_t hash = 1469598103934665603ull;
    world.ForEachLive([&](GameObject& o) {
        const engine::Transform& t = o.transform();
        glm::vec3 p = t.position(), s = t.lossyScale();
        glm::quat r = t.rotation();
        for (float f : {p.x, p.y, p.z, r.w, r.x, r.y, r.z, s.x, s.y, s.z}) test::HashFloat(hash, f);
        return false;
    });
    return hash;
}

TEST(TwinWorlds, SameInputGivesTheSameTransformsBitForBit) {
    engine::Log::SetConsoleEnabled(false);
    test::RegisterAll();
    engine::RegisterNavTypes();
    engine::RegisterSightTypes();
    engine::RegisterSplineTypes();

    World a, b;
    Scene sa, sb;
    Build(a, sa);
    Build(b, sb);
    std::uint64_t start = HashTransforms(a);
    // If the worlds differed already, comparing them after the run would say nothing about the
    // stepping, so the test ends here.
    ASSERT_EQ(start, HashTransforms(b));

    // Alternating the worlds also gives state shared between them a chance to show up as a
    // difference.
    for (int frame = 0; frame < 600; ++frame) {  // frame by frame, in turn
        Drive(a, sa);
        a.StepFrames(1);
        Drive(b, sb);
        b.StepFrames(1);
    }
    std::uint64_t end = HashTransforms(a);
    EXPECT_EQ(end, HashTransforms(b));
    // Two worlds in which nothing moved would agree as well; this rules that out.
    EXPECT_NE(end, start);

    int jumps = 0, enters = 0;
    for (std::size_t i = 0; i < sa.walkers.size(); ++i) {
        EXPECT_EQ(sa.walkers[i].jumped, sb.walkers[i].jumped);
        EXPECT_EQ(sa.walkers[i].landed, sb.walkers[i].landed);
        jumps += sa.walkers[i].jumped;
    }
    for (std::size_t i = 0; i < sa.counters.size(); ++i) {
        EXPECT_EQ(sa.counters[i]->enters, sb.counters[i]->enters);
        enters += sa.counters[i]->enters;
    }
    EXPECT_EQ(sa.sightSeen, sb.sightSeen);
    // The script did exercise the scene.
    EXPECT_GT(jumps, 3);
    EXPECT_GT(enters, 0);
    EXPECT_GT(sa.sightSeen, 0u);
}

} // namespace
