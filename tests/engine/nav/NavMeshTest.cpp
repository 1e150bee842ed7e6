// Path finding: the navigation mesh a world builds from its static colliders, and agents that
// walk its paths around walls and crates.

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTypes.h"
#include "engine/platform/Random.h"
#include "tests/engine/character/CharacterKit.h"

#include <array>
#include <limits>
#include <string>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::GameObject;
using engine::NavAgent;
using engine::NavMesh;
using engine::World;

// Distance on the ground plane: height is left out, so a character whose position sits a little
// above the floor does not change the result.
float Ground(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The pupil: a walking character that walks by a script of moves (x right, y forward), each
// held for its number of frames, and stands once the script ends.
struct Pupil {
    struct Leg {
        int frames;
        glm::vec2 move;
    };
    test::Walker walker;
    std::vector<Leg> script;
    // Counts the calls of the move hook, which is the pupil's place in its script.
    std::int64_t asked = 0;

    GameObject& object() const { return *walker.object; }
    glm::vec3 position() const { return walker.position(); }
};

void MakePupil(World& world, Pupil& pupil, glm::vec3 feet, float walkSpeed) {
    test::MakeWalker(world, pupil.walker, feet, "pupil");
    pupil.walker.character->maxWalkSpeed = walkSpeed;
    // The hook holds a reference to the pupil, so the pupil must stay at the same address for as
    // long as the world is stepped. It reads the script afresh on each call, which is why a test
    // may fill the script after MakePupil.
    pupil.walker.character->moveInputHook = [&pupil](engine::WalkingCharacter& c) {
        std::int64_t f = pupil.asked++;
        glm::vec2 move(0.0f);
        // Takes the length of each finished leg off the count until the rest falls inside a leg.
        // With legs of 30 and 60 frames, call 40 skips the first, leaving 10, and lands in the
        // second. Past the last leg the move stays zero and the pupil stands.
        for (const Pupil::Leg& leg : pupil.script) {
            if (f < leg.frames) {
                move = leg.move;
                break;
            }
            f -= leg.frames;
        }
        c.SetMovementDirection(c.CameraRelative(move));
    };
}

// Game code that chases: sets its agent's destination to the pupil every frame.
class Chaser : public engine::Component {
public:
    engine::Ref<GameObject> target;
    void OnUpdate() override {
        auto* agent = gameObject().GetComponent<NavAgent>();
        // The destination is given again at every update even when the target has not moved, so
        // the agent has to tell for itself when a new plan is needed. A target that is gone leaves
        // the last destination in place.
        if (GameObject* t = target.Get(); t && agent) agent->SetDestination(t->transform().position());
    }
};

class PathFinding : public ::testing::Test {
protected:
    PathFinding() {
        engine::Log::SetConsoleEnabled(false);
        test::RegisterAll();
        engine::RegisterNavTypes();
    }
    NavAgent& Agent(glm::vec3 at, float stoppingDistance = 0.0f) {
        GameObject& o = world.CreateObject("agent");
        o.transform().SetPosition(at);
        auto& agent = o.AddComponent<NavAgent>();
        agent.stoppingDistance = stoppingDistance;
        return agent;
    }
    void Chase(NavAgent& agent, const Pupil& pupil) {
        agent.gameObject().AddComponent<Chaser>().target = &pupil.object();
    }
    NavMesh& mesh() { return world.Service<NavMesh>(); }
    World world;
};

// An L of walls: one along x at z = 3, one along z at x = 3.5 closing its east end. The
// agent starts in the pocket between them; the pupil walks beyond the first wall.
void LWall(World& world) {
    // The pocket is closed to the north and east and open to the west and south. The walls overlap
    // at their corner, so there is no gap to slip through.
    test::Floor(world);
    test::BoxAt(world, "wall A", {0, 1, 3}, {8, 2, 1});         // x -4..4, z 2.5..3.5
    test::BoxAt(world, "wall B", {3.5f, 1, 0.75f}, {1, 2, 5.5f});  // x 3..4, z -2..3.5
}

struct LWallCase {
    const char* name;
    bool mesh;
    friend void PrintTo(const LWallCase& c, std::ostream* os) { *os << c.name; }
};

class ChaseBehindAnLWall : public PathFinding, public ::testing::WithParamInterface<LWallCase> {};

TEST_P(ChaseBehindAnLWall, TheMeshPathArrivesWhereStraightSteeringSticks) {
    LWall(world);
    // Has to come before the first step, because the mesh is built on first use from the settings
    // it finds then.
    if (!GetParam().mesh) mesh().settings.layerMask = 0;  // no mesh: straight steering only
    NavAgent& agent = Agent({1, 0, 0}, 1.5f);
    Pupil pupil;
    MakePupil(world, pupil, {2, 0, 6}, 1.5f);
    // 120 frames are 2 s, and at 1.5 units per second that is 3 units, from x 2 to x 5.
    pupil.script = {{120, {1, 0}}};  // walks east for 2 s, then stands at x 5
    Chase(agent, pupil);
    world.StepFrames(600);
    glm::vec3 at = agent.transform().position(), target = pupil.position();
    // Everything below is measured against the pupil's final place, so the test stops here if its
    // walk went wrong.
    ASSERT_NEAR(target.x, 5.0f, 0.01f);
    if (GetParam().mesh) {
        EXPECT_TRUE(mesh().built());
        EXPECT_GT(at.z, 3.5f) << "came round the wall";
        EXPECT_NEAR(Ground(at, target), 1.5f, 0.01f) << "stands at its stopping distance";
        // Agrees with the ground distance above because the end of the path is a straight line
        // with no wall in between.
        EXPECT_NEAR(agent.remainingDistance(), 1.5f, 1e-3f);
        EXPECT_LT(glm::length(agent.velocity()), 1e-3f);
        EXPECT_GE(agent.path().plans(), 2) << "planned anew as the pupil walked";
    } else {
        EXPECT_FALSE(mesh().built());
        EXPECT_LT(at.z, 2.5f) << "held in the pocket";
        // The inner face of wall B is at x = 3 and that of wall A at z = 2.5, so both checks
        // together mean that it is still in the corner. From there the pupil at z = 6 is at least
        // 3.5 away.
        EXPECT_LT(at.x, 3.0f);
        EXPECT_GT(Ground(at, target), 3.0f);
        EXPECT_EQ(agent.path().plans(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(PathFinding, ChaseBehindAnLWall,
                         ::testing::Values(LWallCase{"straight steering", false}, LWallCase{"mesh path", true}),
                         test::CaseName<LWallCase>);

TEST_F(PathFinding, StoppingDistanceCountsAlongThePathAndItNeverOvershoots) {
    LWall(world);
    NavAgent& agent = Agent({1, 0, 0}, 2.0f);
    agent.SetDestination({0, 0, 6});  // 6 m away as the crow flies, far more round the wall
    // One frame is needed for the mesh to be built and the path planned; the remaining distance
    // then covers the whole way round and not the straight line.
    world.StepFrames(1);
    float start = agent.remainingDistance();
    // Even a path hugging the corners at the west end of wall A is longer than 10: about 5.6 to
    // (-4, 2.5), 1 past the wall's end and 4.7 on to the destination, 11.3 in all.
    EXPECT_GT(start, 10.0f) << "the length of the way round";
    float last = start;
    int arrivedAt = -1;
    for (int f = 2; f <= 600; ++f) {
        world.StepFrames(1);
        float left = agent.remainingDistance();
        ASSERT_GE(left, 2.0f - 1e-3f) << "overshot at frame " << f;
        // The distance along the path may grow by 5 cm at most from one frame to the next, which
        // leaves room for small corrections but not for turning back.
        EXPECT_LE(left, last + 0.05f) << "lost ground at frame " << f;
        last = left;
        if (arrivedAt < 0 && left <= 2.0f + 1e-3f) arrivedAt = f;
    }
    ASSERT_GT(arrivedAt, 0);
    EXPECT_GE(arrivedAt / 60.0f, (start - 2.0f) / agent.speed) << "not sooner than its speed allows";
    EXPECT_NEAR(Ground(agent.transform().position(), {0, 0, 6}), 2.0f, 0.01f) << "the last stretch is straight";
    EXPECT_LT(glm::length(agent.velocity()), 1e-3f);
}

TEST_F(PathFinding, ADestinationMovedBehindAnotherWallIsPlannedAnew) {
    test::Floor(world);
    test::BoxAt(world, "divider", {0, 1, 0}, {1, 2, 16});  // x -0.5..0.5, z -8..8
    NavAgent& agent = Agent({-3, 0, 0});
    agent.SetDestination({-3, 0, 6});
    world.StepFrames(60);
    // Taken once the agent is under way, so that the comparison at the end counts plans made for
    // the second destination alone.
    int plans = agent.path().plans();
    agent.SetDestination({3, 0, 0});  // the other side: round either end of the divider
    world.StepFrames(900);
    EXPECT_GT(agent.path().plans(), plans);
    EXPECT_NEAR(Ground(agent.transform().position(), {3, 0, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), 0.0f, 1e-3f);
}

TEST_F(PathFinding, SmallMovesOfTheDestinationBendTheLastStretchWithoutPlanning) {
    test::Floor(world);
    NavAgent& agent = Agent({0, 0, 0});
    agent.SetDestination({0, 0, 10});
    world.StepFrames(1);
    int plans = agent.path().plans();
    // Shifted by 0.3 to the side. The end of the path is moved along with it, so the agent must
    // arrive on the new point while the count of plans stays the same.
    agent.SetDestination({0.3f, 0, 10});
    world.StepFrames(300);
    EXPECT_EQ(agent.path().plans(), plans);
    EXPECT_NEAR(Ground(agent.transform().position(), {0.3f, 0, 10}), 0.0f, 1e-3f);
}

TEST_F(PathFinding, AnUnreachableDestinationBringsItToTheNearestReachablePoint) {
    test::Floor(world);
    // A closed pen round the destination.
    test::BoxAt(world, "north", {0, 1, 3}, {7, 2, 1});
    // Each wall is 7 long and 1 thick around a square with outer faces at 3.5, so the corners
    // overlap and the pen has no opening.
    test::BoxAt(world, "south", {0, 1, -3}, {7, 2, 1});
    test::BoxAt(world, "east", {3, 1, 0}, {1, 2, 7});
    test::BoxAt(world, "west", {-3, 1, 0}, {1, 2, 7});
    NavAgent& agent = Agent({-10, 0, 0});
    agent.SetDestination({0, 0, 0});
    world.StepFrames(600);
    glm::vec3 at = agent.transform().position();
    EXPECT_LT(at.x, -3.5f) << "stays outside the pen";
    EXPECT_GT(at.x, -5.0f) << "but went up to it";
    EXPECT_LT(glm::length(agent.velocity()), 1e-3f) << "and stands, not pushing at the wall";
    // The distance is measured to the destination asked for, not to the point where the agent
    // stopped. Otherwise it would read about zero here, and game code would take the agent to have
    // arrived.
    EXPECT_GT(agent.remainingDistance(), 3.5f) << "it is not there";
}

struct OffMeshCase {
    const char* name;
    glm::vec3 start, destination;
    friend void PrintTo(const OffMeshCase& c, std::ostream* os) { *os << c.name; }
};

class OffTheMesh : public PathFinding, public ::testing::WithParamInterface<OffMeshCase> {};

TEST_P(OffTheMesh, SteersStraight) {
    // Only a platform on layer 1 makes the mesh; the ground round it is not part of it.
    mesh().settings.layerMask = 1 << 1;
    test::Floor(world);
    // Its top is at y = 0 and it reaches from -5 to 5 on both axes, so a point at x = 20 lies well
    // outside the mesh.
    test::BoxAt(world, "platform", {0, -0.5f, 0}, {10, 1, 10}).SetLayer(1);
    NavAgent& agent = Agent(GetParam().start);
    agent.SetDestination(GetParam().destination);
    world.StepFrames(600);
    EXPECT_TRUE(mesh().built());
    // A mesh exists, but with one end off it no path is planned. The agent must still reach the
    // destination by steering straight.
    EXPECT_EQ(agent.path().plans(), 0);
    EXPECT_NEAR(Ground(agent.transform().position(), GetParam().destination), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(PathFinding, OffTheMesh,
                         ::testing::Values(OffMeshCase{"the agent is off it", {20, 0, 0}, {30, 0, 5}},
                                           OffMeshCase{"the destination is off it", {0, 0, 0}, {20, 0, 0}}),
                         test::CaseName<OffMeshCase>);

// What the mesh is made of: a 4 m block at the origin is an obstacle only when it is static
// solid geometry on a layer of the mask.
struct GeometryCase {
    const char* name;
    // Changes the block or the world before anything asks for the mesh, so the first build already
    // sees the change.
    void (*make)(GameObject& block, World& world);
    bool obstacle;
    friend void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
};

class Geometry : public PathFinding, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(Geometry, OnlyStaticSolidCollidersAreObstacles) {
    test::Floor(world);
    GameObject& block = test::BoxAt(world, "block", {0, 1, 0}, {4, 2, 4});
    GetParam().make(block, world);
    glm::vec3 onMesh;
    // The search reaches a small way only: 0.1 sideways cannot find the ground beyond the block's
    // edge, 2 m off, and 0.3 upwards cannot find the block's own top at y = 2. A hit therefore
    // means that the ground under the block is walkable.
    bool walkable = mesh().NearestPoint({0, 0, 0}, {0.1f, 0.3f, 0.1f}, onMesh);
    EXPECT_TRUE(mesh().built());
    EXPECT_EQ(walkable, !GetParam().obstacle);
    // Whatever the block, the ground well clear of it is walkable.
    EXPECT_TRUE(mesh().NearestPoint({8, 0, 0}, {0.1f, 0.3f, 0.1f}, onMesh));
    EXPECT_NEAR(onMesh.y, 0.0f, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(
    PathFinding, Geometry,
    ::testing::Values(
        GeometryCase{"static box", [](GameObject&, World&) {}, true},
        GeometryCase{"turned box", [](GameObject& b, World&) { b.transform().SetEulerAngles({0, 30, 0}); }, true},
        GeometryCase{"static sphere",
                     [](GameObject& b, World&) {
                         // The box is switched off first, or it would block the point by itself
                         // and the case would pass without the sphere.
                         b.GetComponent<engine::BoxCollider>()->SetEnabled(false);
                         b.AddComponent<engine::SphereCollider>().radius = 2.0f;
                     },
                     true},
        GeometryCase{"trigger", [](GameObject& b, World&) { b.GetComponent<engine::BoxCollider>()->isTrigger = true; }, false},
        GeometryCase{"switched off", [](GameObject& b, World&) { b.GetComponent<engine::BoxCollider>()->SetEnabled(false); },
                     false},
        GeometryCase{"dynamic body",
                     [](GameObject& b, World&) { b.AddComponent<engine::Rigidbody>().useGravity = false; }, false},
        GeometryCase{"kinematic body", [](GameObject& b, World&) { test::AddBody(b, true); }, false},
        GeometryCase{"on an agent", [](GameObject& b, World&) { b.AddComponent<NavAgent>(); }, false},
        GeometryCase{"under a body's object",
                     [](GameObject& b, World& w) {
                         // The carrier has a body but no collider. The block below it belongs to
                         // that body and so can move with it, which means it is not static.
                         GameObject& carrier = w.CreateObject("carrier");
                         test::AddBody(carrier, true);
                         b.SetParent(&carrier);
                     },
                     false},
        GeometryCase{"layer not in the mask",
                     [](GameObject& b, World& w) {
                         b.SetLayer(3);
                         // Every bit but the block's own is set, so the floor still makes a mesh
                         // and the block alone is left out.
                         w.Service<NavMesh>().settings.layerMask = ~(1 << 3);
                     },
                     false}),
    test::CaseName<GeometryCase>);

TEST_F(PathFinding, AWalkingCharacterIsNoObstacle) {
    test::Floor(world);
    Pupil pupil;
    MakePupil(world, pupil, {0, 0, 0}, 1.0f);
    glm::vec3 onMesh;
    // A character that cut a hole into the mesh would make the ground it stands on unreachable for
    // the agents that chase it.
    EXPECT_TRUE(mesh().NearestPoint({0, 0, 0}, {0.1f, 0.3f, 0.1f}, onMesh));
}

TEST_F(PathFinding, TheMeshIsBuiltOnFirstUseAndAgainAfterInvalidation) {
    test::Floor(world);
    NavAgent& agent = Agent({0, 0, -5});
    agent.SetDestination({0, 0, 5});
    // Setting a destination does not build the mesh; the agent's next step does.
    EXPECT_FALSE(mesh().built());
    world.StepFrames(1);
    ASSERT_TRUE(mesh().built());
    std::uint32_t version = mesh().version();
    // A wall put up later counts only once the mesh is invalidated.
    test::BoxAt(world, "wall", {0, 1, 0}, {8, 2, 1});
    world.StepFrames(1);
    // The version changes with a build, so an equal number shows that the new wall has not been
    // taken in yet.
    EXPECT_EQ(mesh().version(), version);
    float straight = agent.remainingDistance();
    mesh().Invalidate();
    world.StepFrames(1);
    EXPECT_GT(mesh().version(), version);
    // The wall reaches from x -4 to 4 and z -0.5 to 0.5. Going round its end takes about 13 in
    // place of the straight 10, well over the margin of 1.
    EXPECT_GT(agent.remainingDistance(), straight + 1.0f) << "planned anew, round the wall";
    world.StepFrames(600);
    EXPECT_NEAR(Ground(agent.transform().position(), {0, 0, 5}), 0.0f, 1e-3f);
}

TEST_F(PathFinding, ASceneLoadBuildsTheMeshOfTheNewLevel) {
    world.SetSceneLoader([](World& w, engine::Scene& scene, const std::string& name, std::string&) {
        auto box = [&](const char* n, glm::vec3 at, glm::vec3 size) {
            // Made as part of the scene being loaded and not through CreateObject, so these
            // objects belong to the level that the loader fills.
            GameObject& o = w.CreateDetached(n, nullptr, &scene);
            o.transform().SetPosition(at);
            o.AddComponent<engine::BoxCollider>().size = size;
        };
        box("floor", {0, -0.5f, 0}, {40, 1, 40});
        if (name == "Walled") box("wall", {0, 1, 0}, {8, 2, 1});
        GameObject& a = w.CreateDetached("agent", nullptr, &scene);
        a.transform().SetPosition({0, 0, -5});
        a.AddComponent<NavAgent>();
        return true;
    });
    auto lengthInto = [&](const char* scene) {
        EXPECT_TRUE(world.LoadSceneNow(scene));
        // Looked up after each load, because the loader makes a new agent for each level.
        NavAgent* agent = world.FindFirst<NavAgent>();
        agent->SetDestination({0, 0, 5});
        world.StepFrames(1);
        return agent->remainingDistance();
    };
    float open = lengthInto("Open");
    std::uint32_t version = mesh().version();
    float walled = lengthInto("Walled");
    // Nothing here calls Invalidate: loading the scene has to be enough to have the mesh built
    // again.
    EXPECT_GT(mesh().version(), version);
    // From z -5 to 5, less the little that the agent covers in the one frame stepped.
    EXPECT_NEAR(open, 10.0f, 0.1f);
    EXPECT_GT(walled, open + 1.0f);
}

TEST_F(PathFinding, ALevelWithNothingWalkableHasNoMesh) {
    test::BoxAt(world, "pillar", {0, 50, 0}, {0.5f, 100, 0.5f});  // too narrow to stand on
    EXPECT_FALSE(mesh().Ensure());
    // Ensure reports failure by its result, and an empty mesh counts no polygons. The agent below
    // must cope with that state.
    EXPECT_EQ(mesh().polygonCount(), 0);
    NavAgent& agent = Agent({3, 0, 0});
    agent.SetDestination({6, 0, 0});
    world.StepFrames(10);  // falls, steering straight
    EXPECT_GT(agent.transform().position().x, 3.0f);
}

TEST_F(PathFinding, AVeryLargeLevelIsSampledCoarserAndStillServes) {
    test::BoxAt(world, "plain", {0, -0.5f, 0}, {1000, 1, 1000});
    test::BoxAt(world, "wall", {0, 1, 0}, {40, 2, 4});
    ASSERT_TRUE(mesh().Ensure());
    NavAgent& agent = Agent({0, 0, -20});
    agent.SetDestination({0, 0, 20});
    world.StepFrames(1);
    // The straight way is 40. Round the end of the wall at x = 20 it is about 58, so a result
    // above 42 shows that the coarser cells have not lost a wall 4 m thick.
    EXPECT_GT(agent.remainingDistance(), 42.0f) << "round the wall";
}

TEST_F(PathFinding, NonsenseSettingsAndGeometryStillGiveAMesh) {
    engine::NavMeshSettings& settings = mesh().settings;
    // These values are put straight into the fields and do not go through Read, so building the
    // mesh has to cope with them by itself.
    settings.cellSize = std::numeric_limits<float>::quiet_NaN();
    settings.cellHeight = -1.0f;
    settings.agentRadius = -2.0f;
    settings.agentHeight = std::numeric_limits<float>::infinity();
    settings.maxSlope = 400.0f;
    test::Floor(world, 10);
    // A box with no valid position must not spoil the bounds of the level: the floor alone still
    // has to give polygons.
    test::BoxAt(world, "lost", {std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1, 1, 1});
    EXPECT_TRUE(mesh().Ensure());
    EXPECT_GT(mesh().polygonCount(), 0);
}

TEST_F(PathFinding, ALevelTooLargeToSampleHasNoMeshAndSaysSo) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it is removed before the test returns. It stores
    // copies of the text, which comes as a view.
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    test::Floor(world, 10);
    test::BoxAt(world, "far away", {1e30f, 0, 0}, {1, 1, 1});
    // The floor alone would make a mesh, but one box this far out stretches the level beyond what
    // can be sampled, and the whole mesh is given up with a single warning.
    EXPECT_FALSE(mesh().Ensure());
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Navigation mesh"), std::string::npos);
}

// Twin worlds from one seed: a seeded level, pupils walking seeded scripts and chasers after
// them must end bit for bit alike.
std::uint64_t RunSeeded(std::uint64_t seed, int& plans) {
    World world;
    engine::Random random(seed);
    test::Floor(world, 20);
    for (int i = 0; i < 12; ++i) {
        // The language leaves open which function argument is evaluated first, so the level that a
        // seed gives may differ between builds. For that reason the test compares runs with one
        // another and not with a stored hash.
        GameObject& o = test::BoxAt(world, "block", {random.Range(-15.0f, 15.0f), 1, random.Range(-15.0f, 15.0f)},
                                    {random.Range(1.0f, 6.0f), 2, random.Range(1.0f, 2.0f)});
        o.transform().SetEulerAngles({0, random.Range(0.0f, 180.0f), 0});
    }
    // An array keeps the pupils in place. Their move hooks hold references to them, which a
    // growing vector would break.
    std::array<Pupil, 3> pupils;
    for (Pupil& pupil : pupils) {
        MakePupil(world, pupil, {random.Range(-16.0f, 16.0f), 0, random.Range(-16.0f, 16.0f)}, random.Range(2.0f, 4.0f));
        for (int leg = 0; leg < 8; ++leg)
            pupil.script.push_back({random.Range(30, 90), {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}});
    }
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        GameObject& o = world.CreateObject("chaser");
        o.transform().SetPosition({random.Range(-18.0f, 18.0f), 0, random.Range(-18.0f, 18.0f)});
        auto& agent = o.AddComponent<NavAgent>();
        agent.speed = random.Range(2.0f, 4.0f);
        agent.stoppingDistance = random.Range(0.5f, 2.0f);
        // The chasers share the pupils in turn: 0, 3 and 6 follow the first, 1, 4 and 7 the
        // second, 2 and 5 the third.
        o.AddComponent<Chaser>().target = &pupils[static_cast<std::size_t>(i) % pupils.size()].object();
        agents.push_back(&agent);
    }
    world.StepFrames(600);
    plans = 0;
    for (NavAgent* a : agents) plans += a->path().plans();
    std::uint64_t hash = 1469598103934665603ull;
    world.ForEachLive([&](GameObject& o) {
        glm::vec3 p = o.transform().position();
        glm::quat r = o.transform().rotation();
        // Three floats of position and four of rotation go in for each live object, pupils and
        // blocks included, and not just those of the agents.
        for (float f : {p.x, p.y, p.z, r.w, r.x, r.y, r.z}) test::HashFloat(hash, f);
        return false;
    });
    return hash;
}

TEST_F(PathFinding, TwinRunsWithTheSameSeedEndWithTheSameTransformHash) {
    int plansA = 0, plansB = 0, plansC = 0;
    std::uint64_t a = RunSeeded(15, plansA), b = RunSeeded(15, plansB), other = RunSeeded(16, plansC);
    EXPECT_EQ(a, b);
    EXPECT_EQ(plansA, plansB);
    // With eight chasers, more than eight plans means that at least one of them planned more than
    // once.
    EXPECT_GT(plansA, 8) << "the chasers did plan, and plan anew";
    // Guards the test itself: a hash that did not depend on the transforms would pass the equality
    // above for any seed.
    EXPECT_NE(a, other);
}

} // namespace
