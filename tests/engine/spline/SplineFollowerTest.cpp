/*
 * Steps a world frame by frame and checks where a spline follower stands and which way it faces. A
 * parameterised test compares both loop modes with positions worked out from the distance
 * travelled. A second fixture gives its tests a ping-pong follower for switching it off, stopping
 * time, and paths too short to travel. The expected values rest on a step of 1/60 s, so at speed 2
 * thirty frames are one unit.
 */
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineTypes.h"
#include "tests/engine/physics/PhysicsKit.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::SplineFollower;
using engine::SplineLoopMode;
using engine::World;

struct PathCase {
    const char* name;
    SplineLoopMode mode;
    int frames;  // at 2 units per second round the square 4 x 4, or along its first side and back
    glm::vec3 at;
    float yaw;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class Paths : public ::testing::TestWithParam<PathCase> {};

TEST_P(Paths, PositionAndFacing) {
    engine::Log::SetConsoleEnabled(false);
    engine::RegisterSplineTypes();
    World world;
    const PathCase& c = GetParam();
    auto& f = world.CreateObject("guard").AddComponent<SplineFollower>();
    f.speed = 2.0f;
    f.loopMode = c.mode;
    // The loop gets the square's four corners and closes the last side itself; the first point is
    // not repeated at the end.
    f.points = c.mode == SplineLoopMode::Loop
                   ? std::vector<glm::vec3>{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}
                   : std::vector<glm::vec3>{{0, 0, 0}, {4, 0, 0}};
    world.StepFrames(c.frames);
    glm::vec3 at = f.transform().position();
    EXPECT_NEAR(glm::length(at - c.at), 0.0f, 1e-3f) << at.x << ", " << at.y << ", " << at.z;
    // Yaw repeats every 360 degrees, so the difference is folded into -180 to 180: 270 against -90
    // gives 0, where a plain subtraction would give 360.
    EXPECT_NEAR(std::remainder(engine::Transform::Yaw(f.transform().forward()) - c.yaw, 360.0f), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Spline, Paths,
                         ::testing::Values(PathCase{"loop first side", SplineLoopMode::Loop, 60, {2, 0, 0}, 90},
                                           PathCase{"loop round the corner", SplineLoopMode::Loop, 150, {4, 0, 1}, 0},
                                           PathCase{"loop closing side", SplineLoopMode::Loop, 420, {0, 0, 2}, 180},
                                           PathCase{"loop once round", SplineLoopMode::Loop, 510, {1, 0, 0}, 90},
                                           PathCase{"ping-pong out", SplineLoopMode::PingPong, 90, {3, 0, 0}, 90},
                                           PathCase{"ping-pong back", SplineLoopMode::PingPong, 180, {2, 0, 0}, -90},
                                           PathCase{"ping-pong out again", SplineLoopMode::PingPong, 300, {2, 0, 0}, 90}),
                         test::CaseName<PathCase>);

class Follower : public ::testing::Test {
protected:
    Follower() {
        engine::Log::SetConsoleEnabled(false);
        f = &world.CreateObject("guard").AddComponent<SplineFollower>();
        f->speed = 2.0f;
        f->points = {{0, 0, 0}, {10, 0, 0}};
        f->loopMode = SplineLoopMode::PingPong;
    }
    float X() const { return f->transform().position().x; }
    World world;
    SplineFollower* f = nullptr;
};

TEST_F(Follower, FollowSwitchStopsItAndItGoesOnFromWhereItStood) {
    world.StepFrames(60);
    EXPECT_NEAR(X(), 2.0f, 1e-3f);
    f->follow = false;
    world.StepFrames(120);
    EXPECT_NEAR(X(), 2.0f, 1e-3f);
    f->follow = true;
    // The 120 frames spent switched off are not made up: 60 + 60 moving frames give 4 units, not
    // 8.
    world.StepFrames(60);
    EXPECT_NEAR(X(), 4.0f, 1e-3f);
}

TEST_F(Follower, NothingMovesAtTimeScaleZero) {
    world.StepFrames(30);
    world.SetTimeScale(0.0);
    world.StepFrames(60);
    EXPECT_NEAR(X(), 1.0f, 1e-3f);
}

TEST_F(Follower, APathOfOnePointHoldsItThereAndAnEmptyOneLeavesItAlone) {
    f->points = {{3, 1, 2}};
    world.StepFrames(10);
    EXPECT_EQ(f->transform().position(), glm::vec3(3, 1, 2));
    f->points.clear();
    // Moved away from the old point first, so a follower still holding on to it would show.
    f->transform().SetPosition({7, 7, 7});
    world.StepFrames(10);
    EXPECT_EQ(f->transform().position(), glm::vec3(7, 7, 7));
}

} // namespace
