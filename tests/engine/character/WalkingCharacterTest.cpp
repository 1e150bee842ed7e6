/*
 * Drives one walking character over simple box courses and checks where it ends up, its motor's
 * velocity and its landing and jump counts. Each test places the hero through the fixture, sets
 * its input and steps whole frames; 60 frames make one second, so the walking speed of 4 covers 4
 * units in them. The hero's hooks refer back to the fixture's Walker, which is why input set
 * between steps takes effect on the next frame. Other tests replace those hooks to reach the
 * class-level hooks, the input bindings and the handling of bad input.
 */
#include "tests/engine/character/CharacterKit.h"

#include "engine/anim/Animator.h"
#include "engine/character/CharacterAnimation.h"
#include "engine/physics/Contact.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::World;

// The box course: a wide floor with its top at y = 0.
class Course : public ::testing::Test {
protected:
    Course() {
        engine::Log::SetConsoleEnabled(false);
        test::RegisterAll();
        test::Floor(world);
    }
    // Fills the fixture's single Walker and its hooks refer to it, so a test calls this once,
    // before touching hero's pointers, which are null until then.
    void Hero(glm::vec3 feet) { test::MakeWalker(world, hero, feet); }

    World world;
    test::Walker hero;
};

TEST_F(Course, WalksAtItsMaximumSpeedFacingWhereItGoesAndStandsStillAtOnce) {
    Hero({0, 0, 0});
    hero.move = {0, 1};
    world.StepFrames(60);
    EXPECT_NEAR(hero.position().z, 4.0f, 0.05f);
    EXPECT_NEAR(hero.position().y, 0.0f, 0.01f) << "on the floor";
    EXPECT_NEAR(glm::length(hero.motor->velocity() - glm::vec3(0, 0, 4)), 0.0f, 1e-3f);
    EXPECT_NEAR(hero.object->transform().forward().z, 1.0f, 1e-3f);
    EXPECT_EQ(hero.landed, 0) << "standing on the floor from the start is no landing";

    hero.move = {0, 0};
    world.StepFrames(1);
    EXPECT_LT(glm::length(hero.motor->velocity()), 0.13f) << "stands still: not moving";
    float z = hero.position().z;
    world.StepFrames(60);
    EXPECT_NEAR(hero.position().z, z, 1e-4f) << "does not creep";
    // 60 + 1 + 60 frames: the hook is asked while standing too, not just while there is input.
    EXPECT_EQ(hero.moveAsked, 121) << "the move hook is asked once a frame";
}

TEST_F(Course, DiagonalInputIsCappedAtFullSpeed) {
    Hero({0, 0, 0});
    // This vector has length 1.41, which uncapped would give a speed of about 5.66.
    hero.move = {1, 1};
    world.StepFrames(30);
    EXPECT_NEAR(glm::length(hero.motor->velocity()), 4.0f, 1e-3f);
}

TEST_F(Course, SlidesAlongAWall) {
    test::BoxAt(world, "wall", {0, 1, 3.5f}, {20, 2, 1});  // its face at z = 3
    Hero({0, 0, 0});
    // Unit length splits the speed of 4 into about 2.83 on each axis. In two seconds that is 5.66
    // along the wall, while z stops one capsule radius short of the face.
    hero.move = glm::normalize(glm::vec2(1, 1));
    world.StepFrames(120);
    EXPECT_NEAR(hero.position().z, 3.0f - 0.4f, 0.01f) << "held off by the wall";
    EXPECT_NEAR(hero.position().x, 4.0f * std::sqrt(0.5f) * 2.0f, 0.05f) << "keeps its speed along it";
    EXPECT_NEAR(hero.motor->velocity().z, 0.0f, 1e-3f);
}

TEST_F(Course, WalksOffAnEdgeFallsAndLandsOnce) {
    test::BoxAt(world, "platform", {0, 0.5f, 0}, {4, 1, 4});  // top at y = 1, edge at x = 2
    Hero({0, 1, 0});
    world.StepFrames(5);
    hero.move = {1, 0};
    // 40 frames carry it about 2.67 units. It has to pass 2.4, the edge plus the capsule's radius,
    // to have nothing left under it.
    world.StepFrames(40);
    EXPECT_GT(hero.position().x, 2.4f) << "past the edge";
    hero.move = {0, 0};
    world.StepFrames(60);
    EXPECT_NEAR(hero.position().y, 0.0f, 0.01f) << "on the floor below";
    EXPECT_TRUE(hero.motor->isGrounded());
    EXPECT_EQ(hero.landed, 1);
}

TEST_F(Course, JumpsOntoABoxOnceAndNotAgainInTheAir) {
    test::BoxAt(world, "box", {3, 0.4f, 0}, {2, 0.8f, 4});  // top at y = 0.8, from x = 2
    Hero({0, 0, 0});
    hero.character->jumpHeight = 1.2f;
    // Lets the hero settle on the floor first, since a jump asked in the air does nothing.
    world.StepFrames(2);
    hero.move = {1, 0};
    hero.character->Jump();
    world.StepFrames(10);
    hero.character->Jump();  // in the air: nothing
    world.StepFrames(50);
    hero.move = {0, 0};
    world.StepFrames(30);
    EXPECT_EQ(hero.jumped, 1);
    EXPECT_EQ(hero.landed, 1);
    EXPECT_GT(hero.position().x, 2.4f);
    EXPECT_NEAR(hero.position().y, 0.8f, 0.01f) << "stands on the box";
}

TEST_F(Course, JumpBindingPressedThisFrameJumps) {
    Hero({0, 0, 0});
    bool pressed = false;
    // Reads true once and clears itself, as a key press seen in a single frame does; a plain read
    // would report a new press on each of the 15 frames.
    hero.character->inputActions.jump = [&pressed] { return std::exchange(pressed, false); };
    world.StepFrames(2);
    pressed = true;
    world.StepFrames(15);
    EXPECT_EQ(hero.jumped, 1);
    EXPECT_GT(hero.position().y, 0.5f);
}

TEST_F(Course, TeleportKeepsNoVelocity) {
    Hero({0, 20, 0});
    world.StepFrames(60);  // falling fast
    ASSERT_LT(hero.motor->velocity().y, -5.0f);
    hero.body->SetPosition({10, 0, 10});  // the way the avatar is put on a checkpoint
    EXPECT_EQ(hero.motor->velocity(), glm::vec3(0.0f)) << "reads zero at once";
    world.StepFrames(1);
    EXPECT_LT(glm::length(hero.motor->velocity()), 0.13f) << "the jump across is no movement, the fall is forgotten";
    EXPECT_NEAR(hero.position().y, 0.0f, 0.01f);

    hero.move = {0, 1};
    world.StepFrames(1);
    // The move spans about 28 units in one frame. A velocity taken from the change of position
    // would read some 1700 units a second instead of 4.
    hero.body->SetPosition({-10, 0, -10});
    world.StepFrames(1);
    EXPECT_NEAR(glm::length(hero.motor->velocity()), 4.0f, 1e-3f) << "only its own walking counts";
}

TEST_F(Course, APlacementOntoTheSpotItStandsOnForgetsTheSpeedOnceHalted) {
    Hero({0, 20, 0});
    world.StepFrames(30);
    const glm::vec3 here = hero.position();
    // Setting the position the body already has leaves the falling speed as it was, unlike a move
    // elsewhere; that is why Halt has to be called to clear it.
    hero.body->SetPosition(here);  // the same spot: no teleport to be seen
    EXPECT_LT(hero.motor->velocity().y, -4.0f);
    hero.motor->Halt();
    EXPECT_EQ(hero.motor->velocity(), glm::vec3(0.0f));
    world.StepFrames(1);
    EXPECT_GT(hero.motor->velocity().y, -1.0f) << "the fall starts again from rest";
}

TEST_F(Course, TheAnimationHelperTellsTheAnimatorWhetherItWalks) {
    // The controller goes from Grounded to Run when the integer Walk equals 1, so the current
    // state shows whether the helper's value reached the animator.
    engine::RegisterAnimTypes();
    engine::AnimatorControllers::Parse(R"({"parameters": [{"name": "Walk", "type": "int"}],
        "states": [{"name": "Grounded", "length": 1, "loop": true}, {"name": "Run", "length": 1, "loop": true}],
        "transitions": [{"from": "Grounded", "to": "Run", "conditions": [{"parameter": "Walk", "is": "equals", "value": 1}]}]})",
                                       "Walker");
    Hero({0, 0, 0});
    // The object stays inactive while the components are added and wired, so it becomes active
    // with the controller and the helper's animator already set.
    hero.object->SetActive(false);
    auto& anim = hero.object->AddComponent<engine::Animator>();
    anim.controller = engine::AnimatorControllers::Find("Walker");
    auto& helper = hero.object->AddComponent<engine::CharacterAnimation>();
    helper.animator = &anim;
    hero.object->SetActive(true);
    world.StepFrames(10);
    EXPECT_EQ(anim.GetInteger("Walk"), 0);
    hero.move = {0, 1};
    world.StepFrames(2);
    EXPECT_EQ(anim.GetInteger("Walk"), 1);
    EXPECT_EQ(anim.currentState(), "Run");
    hero.move = {0, 0};
    world.StepFrames(1);
    EXPECT_EQ(anim.GetInteger("Walk"), 0);
    // Parsed controllers are found by name through static calls; this clears them so that "Walker"
    // does not stay behind for other tests.
    engine::AnimatorControllers::Reset();
}

TEST_F(Course, NothingMovesAtTimeScaleZeroButTheHooksAreStillAsked) {
    Hero({0, 2, 0});
    hero.move = {1, 0};
    world.SetTimeScale(0.0);
    hero.character->Jump();
    world.StepFrames(30);
    // Exact equality is meant: with no time passing, neither gravity nor input may shift the
    // position at all.
    EXPECT_EQ(hero.position(), glm::vec3(0, 2, 0));
    EXPECT_EQ(hero.moveAsked, 30);
    EXPECT_EQ(hero.jumped, 0) << "a jump asked while time stands is not kept for later";
    world.SetTimeScale(1.0);
    world.StepFrames(1);
    EXPECT_GT(hero.position().x, 0.0f);
}

// A pane of the glass bridge: kinematic until the player touches it; a breaking one falls then.
class Pane : public engine::Component {
public:
    bool breaks = false;
    int touches = 0;
    void OnContactBegin(const engine::Contact& c) override {
        // MakeWalker gives the hero this tag, so contacts with the floor or other boxes are not
        // counted.
        if (!c.gameObject->CompareTag("Player")) return;
        ++touches;
        // From here on gravity moves the pane, in the middle of the hero's contact with it.
        if (breaks) gameObject().GetComponent<engine::Rigidbody>()->isKinematic = false;
    }
};

TEST_F(Course, StandingOnAKinematicPaneIsOneLastingContact) {
    GameObject& pane = test::BoxAt(world, "pane", {0, 3, 0}, {2, 0.2f, 2});
    test::AddBody(pane, true);
    Pane& p = pane.AddComponent<Pane>();
    Hero({0, 3.5f, 0});
    world.StepFrames(240);
    // A contact lost and regained during these four seconds would begin again and raise the count.
    EXPECT_EQ(p.touches, 1);
    // The pane's centre at 3 plus half its thickness of 0.2.
    EXPECT_NEAR(hero.position().y, 3.1f, 0.01f);
}

TEST_F(Course, LandingOnABreakingPaneDropsItAndTheHeroFallsWithIt) {
    GameObject& pane = test::BoxAt(world, "pane", {0, 3, 0}, {2, 0.2f, 2});
    test::AddBody(pane, true);
    Pane& p = pane.AddComponent<Pane>();
    p.breaks = true;
    Hero({0, 3.5f, 0});
    world.StepFrames(30);
    // At least one, not exactly one: the hero may touch the pane again while both are falling.
    EXPECT_GE(p.touches, 1);
    world.StepFrames(120);
    // The pane rests with its centre half its thickness above the floor, and the hero's feet then
    // stand on its top at 0.2.
    EXPECT_NEAR(pane.transform().position().y, 0.1f, 0.02f) << "fell to the floor";
    EXPECT_NEAR(hero.position().y, 0.2f, 0.02f) << "and the hero after it";
}

struct RotationCase {
    const char* name;
    engine::RotationMode mode;
    float expectedYaw;  // after walking along +x with the camera looking along -z
    friend void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }
};

// Course already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Rotation : public Course, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotation, TurnsTheBodyByItsMode) {
    GameObject& cam = world.CreateObject("camera");
    cam.transform().SetEulerAngles({0, 180, 0});
    Hero({0, 0, 0});
    hero.character->camera = &cam.transform();
    hero.character->rotationMode = GetParam().mode;
    hero.move = {-1, 0};  // camera-relative: the camera looks along -z, so its left is +x
    world.StepFrames(30);
    EXPECT_GT(hero.position().x, 1.0f);
    float yaw = engine::Transform::Yaw(hero.object->transform().forward());
    // The remainder compares angles around the circle: a yaw of -180 against an expected 180
    // differs by -360, which becomes 0.
    EXPECT_NEAR(std::remainder(yaw - GetParam().expectedYaw, 360.0f), 0.0f, 0.01f);
}

// The body starts at yaw 0, so the two cases expecting 0 show that their modes leave it unturned
// here. Walking along +x is yaw 90, and the camera's view is yaw 180.
INSTANTIATE_TEST_SUITE_P(Course, Rotation,
                         ::testing::Values(RotationCase{"none", engine::RotationMode::None, 0.0f},
                                           RotationCase{"to movement", engine::RotationMode::OrientToMovement, 90.0f},
                                           RotationCase{"to camera view", engine::RotationMode::OrientToCameraView, 180.0f},
                                           RotationCase{"root motion", engine::RotationMode::OrientWithRootMotion, 0.0f}),
                         test::CaseName<RotationCase>);

TEST_F(Course, TurnsNoFasterThanItsRotationRate) {
    Hero({0, 0, 0});
    hero.character->rotationRate = 90.0f;
    hero.move = {0, -1};
    world.StepFrames(30);  // half a second: 45 of the 180 degrees
    float yaw = engine::Transform::Yaw(hero.object->transform().forward());
    // Straight behind is equally far either way round, so the sign of the turn is left open.
    EXPECT_NEAR(std::abs(yaw), 45.0f, 0.5f);
}

TEST_F(Course, ClassLevelHooksServeEveryCharacterWithoutItsOwn) {
    Hero({0, 0, 0});
    // The character's own hooks come before the class-level ones, so they must be emptied for the
    // shared pair to be asked.
    hero.character->moveInputHook = nullptr;
    hero.character->lookInputHook = nullptr;
    int asked = 0;
    engine::WalkingCharacter::SetInputHooks(
        [&asked](engine::WalkingCharacter& c) {
            ++asked;
            c.SetMovementDirection({0, 0, 1});
        },
        [](engine::WalkingCharacter&) { return glm::vec2(2, 3); });
    world.StepFrames(30);
    // These hooks are static and one of them refers to the local counter, so they must be removed
    // before the test returns.
    engine::WalkingCharacter::SetInputHooks(nullptr, nullptr);
    EXPECT_EQ(asked, 30);
    EXPECT_EQ(hero.character->lookInput(), glm::vec2(2, 3));
    EXPECT_NEAR(hero.position().z, 2.0f, 0.05f);
}

TEST_F(Course, WithoutHooksItWalksByItsMovementBindingAndOnlyWithAnInputActionSet) {
    Hero({0, 0, 0});
    hero.character->moveInputHook = nullptr;
    hero.character->lookInputHook = nullptr;
    // With neither hooks nor bindings there is no source of input, and the hero stays where it is.
    world.StepFrames(10);
    EXPECT_FALSE(hero.character->HasInputActions());
    EXPECT_NEAR(hero.position().z, 0.0f, 1e-4f);

    hero.character->inputActions.movement = [] { return glm::vec2(0, 1); };
    hero.character->inputActions.look = [] { return glm::vec2(0.5f, 0); };
    world.StepFrames(30);
    EXPECT_NEAR(hero.position().z, 2.0f, 0.05f);
    EXPECT_EQ(hero.character->lookInput(), glm::vec2(0.5f, 0));
}

TEST_F(Course, ABrokenDirectionStandsItStillUnderGravity) {
    Hero({0, 1, 0});
    hero.character->moveInputHook = [](engine::WalkingCharacter& c) {
        c.SetMovementDirection(glm::normalize(glm::vec3(0.0f)));  // zero made unit: not a number
    };
    world.StepFrames(60);
    // A NaN that got into the position would fail this comparison, so it also shows that the bad
    // direction was dropped before the move.
    EXPECT_NEAR(glm::length(hero.position()), 0.0f, 0.01f) << "dropped onto the floor, nowhere else";
    EXPECT_EQ(hero.motor->velocity(), glm::vec3(0.0f));
}

TEST_F(Course, AFailingHookIsLoggedAndTheCharacterStillFalls) {
    engine::LogCapture log;
    Hero({0, 5, 0});
    // The hook throws on each frame it is asked; the exception must be caught per character, or it
    // would leave StepFrames and gravity would not be applied.
    hero.character->moveInputHook = [](engine::WalkingCharacter&) { throw std::runtime_error("no stick"); };
    world.StepFrames(30);
    EXPECT_TRUE(log.Contains("move input hook"));
    EXPECT_LT(hero.position().y, 5.0f);
}

} // namespace
