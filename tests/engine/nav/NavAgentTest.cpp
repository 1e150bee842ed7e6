/*
 * Checks how a NavAgent moves its object: speeding up, arriving, standing still on request,
 * sliding along a wall and turning. Each test puts an agent in a world with a floor, sets its
 * destination and steps whole frames, then reads position, velocity and remaining distance. The
 * expected numbers count 60 frames to the second. The arrival and stopping tests are run from
 * tables of cases, the others stand alone.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "tests/engine/physics/PhysicsKit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::NavAgent;
using engine::World;

class Agents : public ::testing::Test {
protected:
    // The component types are registered before the floor and the agents are made, since both are
    // built from those components.
    Agents() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterPhysicsTypes();
        engine::RegisterNavTypes();
        test::Floor(world);
    }
    NavAgent& Agent(glm::vec3 at) {
        GameObject& o = world.CreateObject("agent");
        o.transform().SetPosition(at);
        return o.AddComponent<NavAgent>();
    }
    World world;
};

struct ArrivalCase {
    const char* name;
    float speed, acceleration, stoppingDistance;
    glm::vec3 destination;
    int frames;
    float endDistance;   // ground distance left at the end
    // Ground distance to cover divided by speed, leaving out the time spent speeding up. Stopping
    // 1.5 short of a point 6 away at speed 3.5 gives 4.5 / 3.5, about 1.29 s, so frame 78 is the
    // earliest that passes.
    float minSeconds;    // it cannot have got there sooner at its speed
    friend void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }
};

class Arrival : public Agents, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrival, ReachesTheStoppingPointWithoutOvershootingAndStands) {
    const ArrivalCase& c = GetParam();
    NavAgent& agent = Agent({0, 0, 0});
    agent.speed = c.speed;
    agent.acceleration = c.acceleration;
    agent.stoppingDistance = c.stoppingDistance;
    agent.SetDestination(c.destination);
    float travel = glm::length(c.destination);
    float closest = travel;
    int arrivedAt = -1;
    for (int f = 1; f <= c.frames; ++f) {
        world.StepFrames(1);
        float left = agent.remainingDistance();
        // Checked at every frame, because an agent that ran past its stopping point and came back
        // would still pass the checks at the end.
        EXPECT_GE(left, c.endDistance - 1e-3f) << "overshot at frame " << f;
        closest = std::min(closest, left);
        // Keeps the first frame within tolerance. An agent that starts inside its stopping
        // distance, such as 1.41 away with 2 allowed, arrives at frame 1, which its minimum of 0
        // seconds permits.
        if (arrivedAt < 0 && left <= c.endDistance + 1e-3f) arrivedAt = f;
    }
    EXPECT_NEAR(agent.remainingDistance(), c.endDistance, 1e-3f);
    EXPECT_LT(glm::length(agent.velocity()), 1e-3f) << "stands once there";
    ASSERT_GT(arrivedAt, 0);
    EXPECT_GE(arrivedAt / 60.0f, c.minSeconds);
    EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.01f) << "on the ground";
}

INSTANTIATE_TEST_SUITE_P(
    Agents, Arrival,
    ::testing::Values(ArrivalCase{"arrives on the point", 3.5f, 8.0f, 0.0f, {5, 0, 0}, 180, 0.0f, 5.0f / 3.5f},
                      ArrivalCase{"stops short by its stopping distance", 3.5f, 8.0f, 1.5f, {0, 0, 6}, 180, 1.5f, 4.5f / 3.5f},
                      ArrivalCase{"slow start with little acceleration", 3.0f, 1.0f, 0.0f, {4, 0, 0}, 600, 0.0f, 4.0f / 3.0f},
                      ArrivalCase{"already within its stopping distance", 3.5f, 8.0f, 2.0f, {1, 0, 1}, 30, std::sqrt(2.0f), 0.0f},
                      ArrivalCase{"height of the destination does not count", 3.5f, 8.0f, 0.0f, {3, 5, 0}, 180, 0.0f, 3.0f / 3.5f}),
    test::CaseName<ArrivalCase>);

TEST_F(Agents, AcceleratesUpToItsSpeed) {
    NavAgent& agent = Agent({0, 0, 0});
    agent.speed = 3.5f;
    agent.acceleration = 8.0f;
    agent.SetDestination({50, 0, 0});
    world.StepFrames(15);  // a quarter second: 2 units per second
    EXPECT_NEAR(glm::length(agent.velocity()), 2.0f, 0.01f);
    // Full speed takes 3.5 / 8 = 0.4375 s, about 27 frames. After 75 frames in all the speed must
    // have settled at the limit and not gone past it.
    world.StepFrames(60);
    EXPECT_NEAR(glm::length(agent.velocity()), 3.5f, 1e-3f);
}

struct StopCase {
    const char* name;
    // Both are plain function pointers, so the lambdas in the table cannot capture anything; they
    // get the agent and the world as arguments instead.
    void (*stop)(NavAgent&, World&);
    void (*resume)(NavAgent&, World&);
    bool clock = true;  // time still runs, so the velocity reads zero
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class Stopping : public Agents, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stopping, StandsAtOnceAndGoesOnWhenLetGo) {
    NavAgent& agent = Agent({0, 0, 0});
    agent.SetDestination({50, 0, 0});
    world.StepFrames(60);
    // The agent must be well under way first, or standing still afterwards would prove nothing.
    ASSERT_GT(glm::length(agent.velocity()), 3.0f);
    GetParam().stop(agent, world);
    // Read after the stop and before the next frame, then compared exactly, so even one frame of
    // braking would fail the test.
    glm::vec3 at = agent.transform().position();
    world.StepFrames(1);
    EXPECT_EQ(agent.transform().position(), at) << "no step at all once stopped";
    world.StepFrames(30);
    EXPECT_EQ(agent.transform().position(), at);
    // Skipped for time scale 0, where the case makes no claim about the velocity.
    if (GetParam().clock) {
        EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    }
    GetParam().resume(agent, world);
    world.StepFrames(30);
    EXPECT_GT(agent.transform().position().x, at.x + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Agents, Stopping,
    ::testing::Values(StopCase{"speed 0", [](NavAgent& a, World&) { a.speed = 0; }, [](NavAgent& a, World&) { a.speed = 3.5f; }},
                      StopCase{"stopped", [](NavAgent& a, World&) { a.isStopped = true; },
                               [](NavAgent& a, World&) { a.isStopped = false; }},
                      StopCase{"switched off", [](NavAgent& a, World&) { a.SetEnabled(false); },
                               [](NavAgent& a, World&) { a.SetEnabled(true); }},
                      StopCase{"time scale 0", [](NavAgent&, World& w) { w.SetTimeScale(0.0); },
                               [](NavAgent&, World& w) { w.SetTimeScale(1.0); }, false}),
    test::CaseName<StopCase>);

TEST_F(Agents, DestinationSetWhileSwitchedOffIsKeptForLater) {
    NavAgent& agent = Agent({0, 0, 0});
    agent.SetEnabled(false);
    // The false result says that the agent cannot act on the destination now. It is stored all the
    // same, and the agent sets off for it once enabled.
    EXPECT_FALSE(agent.SetDestination({3, 0, 0}));
    world.StepFrames(60);
    EXPECT_EQ(agent.transform().position(), glm::vec3(0.0f));
    agent.SetEnabled(true);
    world.StepFrames(180);
    EXPECT_NEAR(agent.transform().position().x, 3.0f, 1e-3f);
}

// Game code that steers an agent from its own update, as the chasing enemies do.
class Chaser : public engine::Component {
public:
    NavAgent* agent = nullptr;
    void OnUpdate() override { agent->SetDestination({10, 0, 0}); }
};

TEST_F(Agents, DestinationSetInAGameUpdateCountsInTheSameFrame) {
    NavAgent& agent = Agent({0, 0, 0});
    // The order matters: if agents moved in the same pass as game updates, this one would have its
    // turn before the chaser had set a destination, and would stand still for the first frame.
    world.CreateObject("chaser").AddComponent<Chaser>().agent = &agent;  // made after the agent
    world.StepFrames(1);
    EXPECT_GT(agent.transform().position().x, 0.0f);
}

TEST_F(Agents, SlidesAlongAWallInItsWay) {
    world.Service<engine::NavMesh>().settings.layerMask = 0;  // no mesh: it steers straight
    test::BoxAt(world, "wall", {0, 1, 3}, {20, 2, 1});  // face at z = 2.5
    NavAgent& agent = Agent({0, 0, 0});
    agent.radius = 0.5f;
    // The wall spans x from -10 to 10, so the destination lies straight behind it and steering
    // alone cannot get there.
    agent.SetDestination({6, 0, 8});
    world.StepFrames(240);
    glm::vec3 at = agent.transform().position();
    // The wall's face at 2.5 less the radius of 0.5 leaves the agent's centre at z = 2.
    EXPECT_NEAR(at.z, 2.0f, 0.01f) << "held off by the wall";
    EXPECT_GT(at.x, 3.0f) << "and slid along it";
}

TEST_F(Agents, TurnsTowardsWhereItGoesAtItsAngularSpeed) {
    NavAgent& agent = Agent({0, 0, 0});
    agent.angularSpeed = 90.0f;
    agent.SetDestination({-20, 0, 0});  // yaw -90 from facing +z
    // Half a second at 90 degrees per second turns it by 45. The 60 frames after that would allow
    // 90 more, but it must stop at the heading of -90, which the much tighter tolerance checks.
    world.StepFrames(30);
    EXPECT_NEAR(engine::Transform::Yaw(agent.transform().forward()), -45.0f, 0.5f);
    world.StepFrames(60);
    EXPECT_NEAR(engine::Transform::Yaw(agent.transform().forward()), -90.0f, 1e-3f);
}

} // namespace
