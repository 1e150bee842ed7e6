/*
 * Steps a world frame by frame and compares the angle of a RotateItem with the number of ticks
 * that should have run. Every tick takes the speed off one Euler angle, so the expected angle is
 * the start minus ticks times speed, wrapped at 360. Stop, Play and disabling are tested by
 * letting frames pass in each state and checking that the turn resumes from the held angle.
 */
#include "engine/core/World.h"
#include "game/foundation/RotateItem.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The angle in [0, 360) that `degrees` stands for.
float Wrapped(float degrees) {
    // fmod keeps the sign of its input, so -10 stays -10 here and the next line turns it into 350.
    float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

class Rotation : public ::testing::Test {
protected:
    // Axis and speed are set after the component is added but before any frame is stepped, so the
    // first tick already uses them.
    RotateItem& Make(RotateAxis axis, float speed, glm::vec3 startEuler = glm::vec3(0)) {
        engine::GameObject& o = world.CreateObject("spinner");
        o.transform().SetLocalEulerAngles(startEuler);
        RotateItem& item = o.AddComponent<RotateItem>();
        item.axis = axis;
        item.speed = speed;
        return item;
    }
    float Yaw(const RotateItem& item) const { return item.transform().localEulerAngles().y; }

    engine::World world;
};

// Each tick takes 1/60 s of game time and at most one tick runs a frame; the first one waits
// only for the next frame.
TEST_F(Rotation, TicksFollowTheFrameRateAndStopWithGameTime) {
    struct Case {
        const char* name;
        int fps;
        double timeScale;
        int frames;
        int ticks;
    };
    // At 30 frames a second a frame lasts two tick lengths but still runs one tick, giving 30. At
    // half speed a frame adds 1/120 s, so ticks fall on every second frame: 1, 3, up to 59. With
    // time stopped only the first tick runs, as it waits for no game time.
    const Case cases[] = {
        {"one second at 60 frames a second", 60, 1.0, 60, 60},
        {"one second at 30 frames a second", 30, 1.0, 30, 30},
        {"half speed at 60 frames a second", 60, 0.5, 60, 30},
        {"game time stopped", 60, 0.0, 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World fresh;
        engine::GameObject& o = fresh.CreateObject("spinner");
        // Starting at 180 keeps every result between 120 and 179, clear of the wrap at zero.
        o.transform().SetLocalEulerAngles(glm::vec3(0, 180, 0));
        RotateItem& item = o.AddComponent<RotateItem>();
        item.axis = RotateAxis::Y;
        item.speed = 1.0f;
        fresh.SetTimeScale(c.timeScale);
        fresh.StepFrames(c.frames, c.fps);
        EXPECT_NEAR(item.transform().localEulerAngles().y, 180.0f - static_cast<float>(c.ticks), 1e-3f);
    }
}

TEST_F(Rotation, EachTickSubtractsTheSpeedFromTheChosenAxis) {
    RotateItem& item = Make(RotateAxis::Y, 2.0f, glm::vec3(0, 10, 0));
    world.StepFrames(1);
    EXPECT_NEAR(Yaw(item), 8.0f, 1e-3f);
    world.StepFrames(9);
    // Ten ticks of 2 take 20 from the starting 10, which gives -10.
    EXPECT_NEAR(Yaw(item), Wrapped(10.0f - 20.0f), 1e-3f) << "past zero it reads as 350";

    RotateItem& roll = Make(RotateAxis::Z, -3.0f);
    world.StepFrames(4);
    EXPECT_NEAR(roll.transform().localEulerAngles().z, 12.0f, 1e-3f) << "a negative speed turns the other way";
    EXPECT_NEAR(roll.transform().localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(roll.transform().localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(Rotation, StopHoldsTheAngleAndPlayTurnsOnFromIt) {
    RotateItem& item = Make(RotateAxis::Y, 2.0f, glm::vec3(0, 100, 0));
    world.StepFrames(5);
    item.Stop();
    world.StepFrames(30);
    // Five ticks took 100 to 90, and the 30 frames after the stop added nothing.
    EXPECT_NEAR(Yaw(item), 90.0f, 1e-3f);
    item.Play();
    world.StepFrames(5);
    EXPECT_NEAR(Yaw(item), 80.0f, 1e-3f);
}

TEST_F(Rotation, PlayWithAnAngleTurnsThereAtOnce) {
    RotateItem& item = Make(RotateAxis::Y, 1.0f);
    world.StepFrames(3);
    item.Stop();
    // The given rotation replaces the angle left by the three ticks, with no frame in between, and
    // the next two ticks count down from 45.
    item.Play(engine::Transform::FromEuler(glm::vec3(0, 45, 0)));
    EXPECT_NEAR(Yaw(item), 45.0f, 1e-3f);
    world.StepFrames(2);
    EXPECT_NEAR(Yaw(item), 43.0f, 1e-3f);
}

TEST_F(Rotation, AStopDoesNotSurviveADisableAndTheTurnGoesOnFromWhereItWas) {
    RotateItem& item = Make(RotateAxis::Y, 1.0f, glm::vec3(0, 50, 0));
    world.StepFrames(10);
    item.Stop();
    item.SetEnabled(false);
    world.StepFrames(10);
    EXPECT_NEAR(Yaw(item), 40.0f, 1e-3f);
    // Enabling starts the turn again without a call to Play, and from 40, not from the original
    // 50.
    item.SetEnabled(true);
    EXPECT_TRUE(item.IsPlaying());
    world.StepFrames(10);
    EXPECT_NEAR(Yaw(item), 30.0f, 1e-3f);
}

} // namespace
