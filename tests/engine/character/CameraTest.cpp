/*
 * Steps a world holding a floor and one walker, and checks the orientations and the walking path
 * that the two camera components produce. The walker's hooks read hero.move and hero.look afresh
 * at each call, so a value set between steps holds until it is changed. Look input is added once
 * per frame, in degrees, and a walking speed of 4 units a second covers 2 units in 30 frames.
 */
#include "tests/engine/character/CharacterKit.h"

#include "engine/character/FirstPersonLook.h"
#include "engine/character/FollowCamera.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::World;

// Euler angles may be reported from 0 to 360, so a tilt of -30 can read as 330; this turns 330
// back into -30 for comparison with signed pitches.
float Pitch(const engine::Transform& t) {
    float x = t.eulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

class Cameras : public ::testing::Test {
protected:
    Cameras() {
        engine::Log::SetConsoleEnabled(false);
        test::RegisterAll();
        test::Floor(world);
        test::MakeWalker(world, hero, {0, 0, 0});
        // With None, walking does not turn the body, so a change of its yaw in these tests comes
        // from the look input.
        hero.character->rotationMode = engine::RotationMode::None;
    }
    World world;
    test::Walker hero;
};

TEST_F(Cameras, FollowCameraStartsAtItsBeginAnglesAndOrbitsByTheLookInput) {
    GameObject& point = world.CreateObject("follow", hero.object);
    point.transform().SetLocalPosition({0, 1.5f, 0});
    GameObject& cam = world.CreateObject("camera");
    cam.transform().SetEulerAngles({0, 200, 0});  // its own orientation is not where it starts
    auto& follow = cam.AddComponent<engine::FollowCamera>();
    follow.character = hero.character;
    follow.followPoint = &point.transform();
    follow.BeginYaw = 30;
    follow.BeginPitch = 20;
    follow.distance = 4;

    world.StepFrames(1);
    EXPECT_NEAR(cam.transform().eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(cam.transform()), 20.0f, 1e-3f);
    glm::vec3 toPoint = point.transform().position() - cam.transform().position();
    EXPECT_NEAR(glm::length(toPoint), 4.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(toPoint), cam.transform().forward()), 1.0f, 1e-5f) << "looks at the point";

    // Three frames of 10 take the yaw from 30 to 60, and three of 5 take the pitch from 20 down to
    // 5.
    hero.look = {10, 5};
    world.StepFrames(3);
    EXPECT_NEAR(follow.yaw(), 60.0f, 1e-3f);
    EXPECT_NEAR(follow.pitch(), 5.0f, 1e-3f) << "looking up lowers the pitch";

    // Unclamped, this frame would give 5 + 100 = 105. The pitch stops on the limit itself, hence
    // the comparison without a tolerance.
    hero.look = {0, -100};
    world.StepFrames(1);
    EXPECT_EQ(follow.pitch(), follow.maxPitch);

    hero.look = {0, 0};
    follow.distance = 7;
    hero.move = {0, 1};
    world.StepFrames(10);
    EXPECT_NEAR(glm::length(point.transform().position() - cam.transform().position()), 7.0f, 1e-4f)
        << "follows the moving point at the new distance";
}

TEST_F(Cameras, WalkingGoesWhereTheFollowCameraLooks) {
    GameObject& cam = world.CreateObject("camera");
    auto& follow = cam.AddComponent<engine::FollowCamera>();
    follow.character = hero.character;
    follow.BeginYaw = 90;
    hero.character->camera = &cam.transform();
    // One frame without movement lets the camera take its begin yaw first, so that forward input
    // already means +x when walking starts.
    world.StepFrames(1);
    hero.move = {0, 1};
    world.StepFrames(30);
    EXPECT_NEAR(hero.position().x, 2.0f, 0.1f);
    EXPECT_NEAR(hero.position().z, 0.0f, 0.01f);
}

TEST_F(Cameras, FirstPersonLookTurnsTheBodyAndTiltsTheCameraWithinLimits) {
    GameObject& cam = world.CreateObject("camera", hero.object);
    cam.transform().SetLocalPosition({0, 1.6f, 0});
    auto& look = hero.object->AddComponent<engine::FirstPersonLook>();
    look.camera = &cam.transform();
    hero.character->camera = &cam.transform();

    hero.look = {15, 0};
    world.StepFrames(2);
    EXPECT_NEAR(hero.object->transform().eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(cam.transform().localEulerAngles().y, 0.0f, 1e-3f) << "the camera rides on the body";

    hero.look = {0, 10};
    world.StepFrames(3);
    EXPECT_NEAR(look.pitch(), -30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(cam.transform()), -30.0f, 1e-2f);
    // Twenty more frames of 10 ask for -230, far past the lower limit.
    world.StepFrames(20);
    EXPECT_EQ(look.pitch(), look.minPitch);

    hero.look = {60, 0};
    world.StepFrames(1);  // the body now faces yaw 90
    hero.look = {0, 0};
    hero.move = {0, 1};
    world.StepFrames(30);
    EXPECT_NEAR(hero.position().x, 2.0f, 0.1f) << "walks along the camera's heading, whatever its tilt";
}

} // namespace
