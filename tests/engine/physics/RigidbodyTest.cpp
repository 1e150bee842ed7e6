/*
 * Bodies are placed in a World, stepped a set number of frames, and their velocity and transform
 * compared with worked-out values. The tests cover free fall, forces, the switch from kinematic to
 * dynamic, the cap on spin, and resting or sliding on a floor. The expected numbers assume that a
 * frame is one physics step of 1/60 s. Settings and forces are applied before the frames that
 * should show them.
 */
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsKit.h"

#include <gtest/gtest.h>

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::World;

// The step length behind the expected speeds and heights.
constexpr float kDt = 1.0f / 60.0f;

class Bodies : public ::testing::Test {
protected:
    Bodies() { engine::Log::SetConsoleEnabled(false); }
    World world;
};

TEST_F(Bodies, DynamicBodyFallsUnderGravityStepByStep) {
    GameObject& ball = test::BallAt(world, "ball", {0, 100, 0}, 0.5f);
    Rigidbody& body = test::AddBody(ball);
    world.StepFrames(60);
    // Velocity first, then position, every step: y = y0 + g dt² n(n+1)/2.
    float n = 60.0f;
    // After 60 steps the speed is 9.81. The sum 60 * 61 / 2 = 1830 gives a fall of about 4.987, so
    // y is near 95.013. The smooth formula g t² / 2 would give 4.905, far outside the tolerance.
    EXPECT_NEAR(body.velocity.y, -9.81f * kDt * n, 1e-3f);
    EXPECT_NEAR(ball.transform().position().y, 100.0f - 9.81f * kDt * kDt * n * (n + 1) / 2, 1e-3f);
}

TEST_F(Bodies, KinematicPaneSwitchedToDynamicFallsAndLandsOnTheFloorBelow) {
    test::Floor(world);
    GameObject& pane = test::BoxAt(world, "pane", {0, 5, 0}, {2, 0.2f, 2});
    Rigidbody& body = test::AddBody(pane, true);
    world.StepFrames(30);
    EXPECT_EQ(pane.transform().position().y, 5.0f) << "held while kinematic";

    // After 40 steps of fall the pane is about 2.23 lower, near 2.77. It needs about 60 steps to
    // reach the floor, where half its thickness, 0.1, is its resting height.
    body.isKinematic = false;
    world.StepFrames(40);
    EXPECT_LT(pane.transform().position().y, 3.0f) << "falls once dynamic";
    world.StepFrames(120);
    EXPECT_NEAR(pane.transform().position().y, 0.1f, 0.01f) << "and rests on the floor";
    EXPECT_NEAR(body.velocity.y, 0.0f, 0.2f);
}

TEST_F(Bodies, BodyPositionIsItsTransformBothWays) {
    GameObject& ball = test::BallAt(world, "ball", {0, 0, 0}, 0.5f);
    Rigidbody& body = test::AddBody(ball, true);
    body.SetPosition({1, 2, 3});
    // No step has run yet, so body and transform must agree without one.
    EXPECT_EQ(ball.transform().position(), glm::vec3(1, 2, 3)) << "at once, before any step";
    ball.transform().SetPosition({4, 5, 6});
    EXPECT_EQ(body.position(), glm::vec3(4, 5, 6));
    body.SetRotation(engine::Transform::FromEuler({0, 90, 0}));
    EXPECT_NEAR(ball.transform().eulerAngles().y, 90.0f, 1e-3f);
}

struct ForceCase {
    const char* name;
    friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }
    ForceMode mode;
    float mass;
    bool kinematic;
    float expectedSpeed;  // after one step, gravity off
};

// Does not build on Bodies, so the test makes its own World and quiets the log itself.
class Forces : public ::testing::TestWithParam<ForceCase> {};

TEST_P(Forces, OneStepOfAForceOf300Upwards) {
    engine::Log::SetConsoleEnabled(false);
    World world;
    const ForceCase& c = GetParam();
    GameObject& ball = test::BallAt(world, "ball", {0, 0, 0}, 0.5f);
    Rigidbody& body = test::AddBody(ball, c.kinematic);
    body.mass = c.mass;
    // With gravity off, the speed comes from the added force alone.
    body.useGravity = false;
    body.AddForce({0, 300, 0}, c.mode);
    world.StepFrames(1);
    EXPECT_NEAR(body.velocity.y, c.expectedSpeed, 1e-3f);
    world.StepFrames(1);
    EXPECT_NEAR(body.velocity.y, c.expectedSpeed, 1e-3f) << "a force lasts one step";
}

// With mass 2, a force of 300 gives 300 / 2 / 60 = 2.5 in one step, and an acceleration ignores
// the mass and gives 5. An impulse is divided by the mass but not spread over time, giving 150; a
// velocity change is taken as it is. A kinematic body takes up none of it.
INSTANTIATE_TEST_SUITE_P(Bodies, Forces,
                         ::testing::Values(ForceCase{"force", ForceMode::Force, 2.0f, false, 300.0f / 2.0f * kDt},
                                           ForceCase{"acceleration", ForceMode::Acceleration, 2.0f, false, 300.0f * kDt},
                                           ForceCase{"impulse", ForceMode::Impulse, 2.0f, false, 150.0f},
                                           ForceCase{"velocity change", ForceMode::VelocityChange, 2.0f, false, 300.0f},
                                           ForceCase{"on a kinematic body", ForceMode::Impulse, 1.0f, true, 0.0f}),
                         test::CaseName<ForceCase>);

TEST_F(Bodies, SpinIsCappedAtTheMaximumAngularVelocity) {
    GameObject& coin = test::BallAt(world, "coin", {0, 0, 0}, 0.5f);
    Rigidbody& body = test::AddBody(coin);
    body.useGravity = false;
    // The torque has to be large enough to pass the limit, or the speed would not equal the cap.
    body.AddTorque({0, 200, 0}, ForceMode::Impulse);
    world.StepFrames(1);
    EXPECT_NEAR(glm::length(body.angularVelocity), body.maxAngularVelocity, 0.01f);
    EXPECT_GT(body.angularVelocity.y, 0.0f);
    EXPECT_NE(coin.transform().rotation(), glm::quat(1, 0, 0, 0)) << "it turns";
}

TEST_F(Bodies, BodiesStackWithoutSinking) {
    test::Floor(world);
    // The lower box starts 0.1 above the floor and the upper one 0.4 above the lower, so both drop
    // before they settle at 0.5 and 1.5.
    GameObject& lower = test::BoxAt(world, "lower", {0, 0.6f, 0}, glm::vec3(1.0f));
    GameObject& upper = test::BoxAt(world, "upper", {0, 2.0f, 0}, glm::vec3(1.0f));
    test::AddBody(lower);
    test::AddBody(upper);
    world.StepFrames(300);
    EXPECT_NEAR(lower.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(upper.transform().position().y, 1.5f, 0.04f);
    EXPECT_NEAR(upper.transform().position().x, 0.0f, 1e-4f) << "stays on top";
}

TEST_F(Bodies, SlidingBodyIsSlowedByTheGround) {
    test::Floor(world);
    GameObject& box = test::BoxAt(world, "box", {0, 0.5f, 0}, glm::vec3(1.0f));
    Rigidbody& body = test::AddBody(box);
    // The box starts with its underside at y = 0, on the floor, so friction can act from the
    // beginning.
    body.velocity = {4, 0, 0};
    world.StepFrames(120);
    EXPECT_NEAR(body.velocity.x, 0.0f, 1e-3f);
    // Shows that it slid some way first and was not stopped at once.
    EXPECT_GT(box.transform().position().x, 0.5f);
}

TEST_F(Bodies, DisabledBodyIsLeftAlone) {
    GameObject& ball = test::BallAt(world, "ball", {0, 10, 0}, 0.5f);
    // Disabled before the first step, so the height can be compared exactly.
    test::AddBody(ball).SetEnabled(false);
    world.StepFrames(30);
    EXPECT_EQ(ball.transform().position().y, 10.0f);
}

} // namespace
