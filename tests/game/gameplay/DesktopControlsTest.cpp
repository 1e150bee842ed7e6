/*
 * Drives the avatar controllers through simulated input and frames of a sixtieth of a second, then
 * checks where bodies end up and when timed actions are let through. Separate tests cover bone
 * poses read from scene content and the angle smoothing functions. The controller tests share a
 * fixture that owns one world; input is set on that world's service and takes effect as frames are
 * stepped. Timings are given as frame counts, so changing a step count also changes which side of
 * a time limit a check falls on.
 */
#include "engine/anim/Animator.h"
#include "engine/character/Smoothing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/content/LoadContext.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Transform.h"
#include "game/gameplay/avatar/AvatarTypes.h"
#include "game/gameplay/avatar/CannonController.h"
#include "game/gameplay/avatar/CannonShoot.h"
#include "game/gameplay/avatar/PlayerController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Key;

class Desktop : public ::testing::Test {
protected:
    Desktop() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        world.MakeCurrent();
    }
    // Parsed animator controllers are kept by name outside the world; the reset keeps one test's
    // "Walker" out of the next.
    ~Desktop() override { engine::AnimatorControllers::Reset(); }
    engine::InputService& input() { return engine::InputService::Of(world); }
    engine::World world;
};

TEST_F(Desktop, TheCannonDrivesAtFullSpeedTowardsTheStick) {
    engine::GameObject& body = world.CreateObject("Cannon");
    auto& cc = body.AddComponent<engine::CharacterController>();
    auto& cannon = body.AddComponent<CannonController>();
    cannon.Controller = &cc;
    cannon.Speed = 3.0f;
    world.StepFrames(1);
    input().device().SetLeftStick({0.0f, 0.001f});  // a tiny push above the dead length: full speed
    // Sixty frames are one second, so a speed of 3 gives 3 units. The tolerance of 0.06 leaves
    // room for about one frame of travel, 0.05.
    world.StepFrames(60);
    EXPECT_NEAR(body.transform().position().z, 3.0f, 0.06f);
    EXPECT_NEAR(body.transform().position().x, 0.0f, 1e-4f);
    input().device().SetLeftStick({1.0f, 0.0f});
    world.StepFrames(60);
    EXPECT_NEAR(body.transform().position().x, 3.0f, 0.06f);
    EXPECT_NEAR(body.transform().eulerAngles().y, 90.0f, 0.5f) << "turned towards the stick";
    // Compared exactly, not nearly: a released stick must stop the cannon at once, with no
    // coasting.
    const glm::vec3 at = body.transform().position();
    input().device().SetLeftStick({0.0f, 0.0f});
    world.StepFrames(10);
    EXPECT_EQ(body.transform().position(), at);
}

// NextFire holds the time of the last opening, and the gate opens again once more than FireRate
// has passed since. With 0.5 s it opens soon after 0.5 s, is still shut at 53 frames (0.88 s) and
// has opened a second time by 65 frames (1.08 s).
TEST_F(Desktop, TheGunOpensItsGateAtMostOncePerFireRate) {
    engine::GameObject& gun = world.CreateObject("Gun");
    auto& shoot = gun.AddComponent<CannonShoot>();
    shoot.FireRate = 0.5f;
    world.StepFrames(1);
    EXPECT_EQ(shoot.NextFire(), 0.0f);
    shoot.OnShoot(true);
    world.StepFrames(20);  // 0.35 s: past 0 + 0.5? not yet
    EXPECT_EQ(shoot.NextFire(), 0.0f);
    world.StepFrames(12);  // game time 0.55 s
    const float first = shoot.NextFire();
    EXPECT_GT(first, 0.5f);
    world.StepFrames(20);
    EXPECT_EQ(shoot.NextFire(), first);
    world.StepFrames(12);
    EXPECT_GT(shoot.NextFire(), first + 0.5f);
    // After release two more seconds pass, time for several openings, and the recorded time must
    // not move.
    shoot.OnShoot(false);
    const float last = shoot.NextFire();
    world.StepFrames(120);
    EXPECT_EQ(shoot.NextFire(), last);
}

TEST_F(Desktop, TheWalkerWalksByTheAxesAndJumpsAtMostOncePerPause) {
    // The jump can start from any state and falls back to Idle after 0.1 s, so each accepted jump
    // leaves an entry of its own in the history.
    engine::AnimatorControllers::Parse(R"({"parameters": [{"name": "Walk", "type": "int"}, {"name": "jump", "type": "trigger"}],
        "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Jump", "length": 0.1}],
        "transitions": [{"from": "Any", "to": "Jump", "trigger": "jump"}, {"from": "Jump", "to": "Idle", "atEnd": true}]})",
                                       "Walker");
    engine::GameObject& hero = world.CreateObject("Walker");
    // Kept inactive while it is put together, so that the walker starts with its animator,
    // controller and body all in place.
    hero.SetActive(false);
    auto& anim = hero.AddComponent<engine::Animator>();
    anim.controller = engine::AnimatorControllers::Find("Walker");
    auto& rb = hero.AddComponent<engine::Rigidbody>();
    // There is no floor here. Without gravity the walker does not fall, and the upward speed of a
    // jump is still there to be read at the end.
    rb.useGravity = false;
    hero.AddComponent<PlayerController>();
    hero.SetActive(true);
    world.StepFrames(1);

    // Stops the keys from also acting as the left stick, so the movement checked here comes from
    // the axes alone.
    input().keysDriveLeftStick = false;
    input().SetKey(Key::D, true);
    // Half a second for 1.5 units, a walking speed of 3 units a second.
    world.StepFrames(30);
    EXPECT_EQ(anim.GetInteger("Walk"), 1);
    EXPECT_NEAR(hero.transform().position().x, 1.5f, 0.06f);
    EXPECT_GT(hero.transform().eulerAngles().y, 80.0f) << "it turns towards where it walks";
    input().SetKey(Key::D, false);
    world.StepFrames(1);
    EXPECT_EQ(anim.GetInteger("Walk"), 0);

    // Counts entries into the Jump state over the whole history, so the totals below are
    // cumulative.
    auto jumps = [&] {
        int n = 0;
        for (const auto& h : anim.history()) n += h.state == "Jump";
        return n;
    };
    // Holds the key for exactly one frame. It is released without a further step, so the caller's
    // next frames see it up.
    auto press = [&] {
        input().SetKey(Key::Space, true);
        world.StepFrames(1);
        input().SetKey(Key::Space, false);
    };
    world.StepFrames(60);
    press();
    world.StepFrames(59);  // 1 s later
    press();
    world.StepFrames(10);
    EXPECT_EQ(jumps(), 1);
    world.StepFrames(68);  // 1.3 s after the first
    press();
    world.StepFrames(10);
    EXPECT_EQ(jumps(), 2);
    EXPECT_GT(rb.velocity.y, 0.0f) << "the jump pushed the body up";
}

// The shooter's bone poses are authored as a list of records; a bad record is refused by name.
TEST(BonePoses, ReadFromContentAndRefuseWhatIsWrong) {
    engine::Log::SetConsoleEnabled(false);
    RegisterAvatarTypes();
    // Loads a one-object scene with the given bone list into a world of its own and returns the
    // arm's local position and angles. A refused scene gives an empty list and leaves the message
    // in `error`, so callers check the size before they index.
    auto load = [](const std::string& bones, std::string& error) {
        engine::World world;
        world.SetSceneLoader([bones](engine::World& w, engine::Scene& scene, const std::string&, std::string& e) {
            const std::string text = R"({"objects": [{"name": "Model", "components": [{"type": "Steve_TPS_Animator",
                "IsActiveBone": true, "BoneList": )" + bones + R"(}], "children": [{"name": "Arm", "id": "arm"}]}]})";
            // Bad content is thrown as an exception while the objects are built. The loader turns
            // it into a false return and a message, which the world then hands out through
            // lastSceneError.
            try {
                engine::LoadContext ctx("scenes/Bones.json");
                engine::BuildSceneObjects(w, scene, engine::ParseContentJson(text, "scenes/Bones.json"), ctx);
            } catch (const engine::ContentError& c) {
                e = c.what();
                return false;
            }
            return true;
        });
        const bool ok = world.LoadSceneNow("Bones");
        error = world.lastSceneError();
        if (!ok) return std::vector<glm::vec3>{};
        // One frame lets the component put its pose on the bone before it is read.
        world.StepFrames(1);
        const engine::Transform& arm = world.FindObject("Arm")->transform();
        return std::vector<glm::vec3>{arm.localPosition(), arm.localEulerAngles()};
    };
    std::string error;
    auto pose = load(R"([{"Bone": "arm", "Position": [0, 1, 2], "Rotation": [0, 45, 0]}])", error);
    ASSERT_EQ(pose.size(), 2u) << error;
    EXPECT_EQ(pose[0], glm::vec3(0, 1, 2));
    EXPECT_NEAR(pose[1].y, 45.0f, 1e-3f);
    // Three ways to be wrong: an unknown field, reported with its index and name; a bone id that
    // no object carries; and a record that is a list instead of an object.
    EXPECT_TRUE(load(R"([{"Bone": "arm", "Scale": [1, 1, 1]}])", error).empty());
    EXPECT_NE(error.find("BoneList[0].Scale"), std::string::npos) << error;
    EXPECT_TRUE(load(R"([{"Bone": "leg"}])", error).empty());
    EXPECT_NE(error.find("leg"), std::string::npos) << error;
    EXPECT_TRUE(load(R"([[0, 1, 2]])", error).empty());
    EXPECT_NE(error.find("a bone pose is an object"), std::string::npos) << error;
}

TEST(Smoothing, AnglesTakeTheShorterWayAndNeverOvershoot) {
    struct Case {
        float from, to, delta;
    };
    // Half a turn is the boundary: both 0 to 180 and 90 to -90 give +180, so the result lies above
    // -180 and up to 180 inclusive.
    for (Case c : {Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180}, Case{90, -90, 180}, Case{-170, 170, -20}})
        EXPECT_NEAR(engine::DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " -> " << c.to;
    // The velocity belongs to the caller and is carried from one call to the next; it goes back to
    // 0 before an unrelated motion starts.
    float velocity = 0.0f;
    float angle = 350.0f;
    const float inf = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 120; ++i) {
        const float next = engine::SmoothDampAngle(angle, 10.0f, velocity, 0.1f, inf, 1.0f / 60);
        EXPECT_GE(next, angle - 1e-4f) << "it goes up through 360, the shorter way";
        angle = next;
    }
    // The angle is not wrapped: going from 350 up to 10 ends at 370, so callers must not expect a
    // value below 360.
    EXPECT_NEAR(angle, 370.0f, 0.01f);
    velocity = 0.0f;
    EXPECT_EQ(engine::SmoothDampAngle(5.0f, 45.0f, velocity, 0.1f, inf, 0.0f), 5.0f) << "no time, no move";
    // A step of 1 s against a smoothing time of 0.001 s is the harshest case for overshoot; the
    // result must still stop at the target.
    float v = 0.0f;
    EXPECT_LE(engine::SmoothDamp(0.0f, 1.0f, v, 0.001f, inf, 1.0f), 1.0f);
}

} // namespace
