/*
 * Walks, turns, hurts and revives the pupil in a running level and checks what the controller, its
 * popups and its footstep cues then show. A test first calls Enter, which stores the view, scheme
 * and lesson before the scene starts, then sets a stick or calls Death and Reborn, and mostly lets
 * frames pass before it reads the outcome. A stick holds its value until it is set again, so a
 * walk lasts until a later line centres it. Tables that run within one level carry state from row
 * to row; where rows need a fresh start, the loop calls Relaunch before Enter.
 */
#include "AvatarPlay.h"

#include "engine/input/InputScript.h"
#include "engine/render/RenderComponents.h"
#include "game/data/SkinModels.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/gameplay/avatar/Steve_FPS.h"
#include "game/ui/hud/UI_ButtonCameraDistance.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDied.h"
#include "game/ui/popups/PopupReborn.h"

namespace {

using play::AvatarPlay;

// The parameter is the saved view, 0 or 1, so both rigs are held to the same walk speed and the
// same moving threshold.
class Walking : public AvatarPlay, public ::testing::WithParamInterface<int> {};

TEST_P(Walking, TheStickWalksThePupilForwardAndIsMovingFollowsTheThreshold) {
    Enter({.view = GetParam()});
    ASSERT_EQ(static_cast<int>(Steve().ViewType), GetParam());
    const glm::vec3 start = BodyAt();
    EXPECT_FALSE(Steve().IsMoving());
    StickLeft(0, 1);  // the script's "stick left 0 1"
    Seconds(1);
    const glm::vec3 moved = BodyAt() - start;
    EXPECT_NEAR(moved.z, 4.5f, 0.2f) << "forwards, at the walk speed";
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    EXPECT_TRUE(Steve().IsMoving());
    // 0.13 units a second is the line: the walk speed times the stick.
    struct Case {
        float stick;
        bool moving;
    };
    // At the walk speed of 4.5 the sticks give 0.09, 0.126, 0.135, 0.9 and 0 units a second, so
    // 0.028 and 0.03 bracket the line closely. The final zero comes after a moving row and proves
    // that the flag falls again.
    for (Case c : {Case{0.02f, false}, Case{0.028f, false}, Case{0.03f, true}, Case{0.2f, true}, Case{0.0f, false}}) {
        StickLeft(0, c.stick);
        Frames(2);
        EXPECT_EQ(Steve().IsMoving(), c.moving) << "stick " << c.stick;
    }
}

INSTANTIATE_TEST_SUITE_P(BothViews, Walking, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "ThirdPerson" : "FirstPerson"; });

// The same through an input script, as a scripted player drives the executable: a stick line,
// then keys and a mouse drag on the free screen, which work the touch sticks.
TEST_F(AvatarPlay, AScriptsStickKeysAndMouseDragWalkAndTurnThePupil) {
    Enter();
    std::string error;
    auto script = engine::InputScript::Parse(R"(
        0.10 stick left 0 1
        1.10 stick left 0 0
        1.50 key down W
        2.50 key up W
        3.00 mouse at 900 300
        3.00 mouse down left
        3.05 mouse at 960 300
        3.10 mouse at 1020 300
        3.20 mouse up left
    )", error);
    ASSERT_TRUE(script) << error;
    engine::InputScriptPlayer player(*world, std::move(*script));
    // The script advances before the world in each step, so an input due on a frame is already in
    // place when that frame's movement runs. The rounding keeps a product such as 71.999 from
    // losing a frame to truncation.
    auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            sdks->Advance(play::kStep);
            player.Advance(play::kStep);
            world->Step(play::kStep);
        }
    };
    const glm::vec3 start = BodyAt();
    // The runs add up on the script's clock: 1.2 s covers the stick's one second of walking, 4.5
    // units, and the next 1.5 s ends at 2.7, after W was held from 1.5 to 2.5 for another 4.5.
    run(1.2);
    EXPECT_NEAR(BodyAt().z - start.z, 4.5f, 0.2f);
    run(1.5);
    EXPECT_NEAR(BodyAt().z - start.z, 9.0f, 0.3f) << "the keys push the same stick";
    engine::FollowCamera* cam = world->FindFirst<engine::FollowCamera>();
    const float yaw = cam->yaw();
    // This run goes from 2.7 to 3.2, across the whole drag, so the yaw has to be read before it.
    run(0.5);
    EXPECT_GT(cam->yaw() - yaw, 5.0f) << "the drag turned the camera to the right";
    EXPECT_EQ(Device().rightStick, glm::vec2(0));
}

// The rows share one level on purpose: a row that must not turn the figure is checked against the
// facing left by the row before, so reordering them changes the expected angles. A turning row
// ends at the angle of the stick from straight ahead, as (-0.6, 0.8) gives -36.87 degrees.
TEST_F(AvatarPlay, TheThirdPersonFigureTurnsOnlyForwardsOrForwardsSideways) {
    Enter();
    struct Case {
        glm::vec2 stick;
        float yaw;  // the facing it ends with
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, 45.0f},
        {{0.0f, -1.0f}, 45.0f},   // pulled back: no turn
        {{-0.6f, 0.8f}, -36.87f},
        {{0.95f, 0.1f}, -36.87f}, // |x| of the unit direction above 0.9: no turn
        {{-1.0f, 0.0f}, -36.87f}, // fully sideways: no turn
        {{-0.89f, 0.4f}, -65.8f}, // |x| 0.912: still none
        {{0.4f, 0.9f}, 23.96f},
        {{0.0f, 1.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        StickLeft(c.stick.x, c.stick.y);
        Frames(20);
        // The -65.8 of this row is the angle of the stick itself. The direction is too far
        // sideways to turn the figure, so the check is against the -36.87 it still holds from the
        // third row.
        if (c.stick == glm::vec2(-0.89f, 0.4f)) {
            EXPECT_NEAR(FigureYaw(), -36.87f, 0.1f) << "stick (" << c.stick.x << ", " << c.stick.y << ")";
            continue;
        }
        EXPECT_NEAR(FigureYaw(), c.yaw, 0.1f) << "stick (" << c.stick.x << ", " << c.stick.y << ")";
    }
}

// The rhythm's waits end on frames, so its lap is the 0.8595 s of the waits only as frames get
// short: at 1 ms frames each gap is within a frame of its wait; at 60 frames a second each wait
// takes the whole frames that cover it (18 + 34 + 1 = 53 frames a lap).
TEST_F(AvatarPlay, InFirstPersonTheFootstepsKeepTheirRhythmAndAReleaseStopsThemAndTheBobAtOnce) {
    Enter({.view = 1});
    auto* fps = Steve().FirstPerson->GetComponent<Steve_FPS>();
    ASSERT_NE(fps, nullptr);
    const glm::vec3 handRest = fps->Hand->localPosition();
    const std::size_t before = Footsteps().size();  // landing on the floor may have played one
    const engine::Ticks millisecond = engine::kTicksPerSecond / 1000;
    // Steps the services and the world by one millisecond at a time, since at 60 frames a second a
    // 0.01 s wait could not be told from a whole frame.
    auto fine = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 1000); ++i) {
            sdks->Advance(millisecond);
            world->Step(millisecond);
        }
    };
    StickLeft(0, 1);
    fine(0.001);  // the push: the rhythm starts, its first cue 0.01 s later
    const double pushed = Now();
    fine(3.0);
    std::vector<double> steps = Footsteps();
    // Footsteps returns the cues since the level began, so those heard before the push are cut off
    // and index 0 is the first cue of the rhythm.
    steps.erase(steps.begin(), steps.begin() + static_cast<long>(before));
    ASSERT_GE(steps.size(), 9u);
    const double frame = 0.001 + 1e-6;
    EXPECT_NEAR(steps[0] - pushed, 0.01, frame);
    for (std::size_t lap = 0; lap + 3 < steps.size(); lap += 3) {
        SCOPED_TRACE("lap " + std::to_string(lap / 3));
        EXPECT_NEAR(steps[lap + 1] - steps[lap], 0.2835, frame);
        EXPECT_NEAR(steps[lap + 2] - steps[lap + 1], 0.566, frame);
        EXPECT_NEAR(steps[lap + 3] - steps[lap + 2], 0.01, frame);  // two cues 0.01 s apart
        // A lap is three waits, 0.2835 + 0.566 + 0.01, and each may overrun by one frame, hence
        // three times the tolerance.
        EXPECT_NEAR(steps[lap + 3] - steps[lap], 0.8595, 3 * frame);  // three cues a lap
    }
    EXPECT_NE(fps->Hand->localPosition(), handRest) << "the hand bobs";
    EXPECT_TRUE(fps->HandTween().IsPlaying());

    StickLeft(0, 0);
    Frame();
    EXPECT_FALSE(fps->IsFootStep());
    EXPECT_FALSE(fps->IsRunning("FootStepRoutine"));
    EXPECT_FALSE(fps->HandTween().IsPlaying());
    // The hand is compared with where the release left it, not with its rest pose: the bob stops
    // in place.
    const glm::vec3 handHeld = fps->Hand->localPosition();
    const std::size_t heard = Footsteps().size();
    Seconds(2);
    EXPECT_EQ(Footsteps().size(), heard);
    EXPECT_EQ(fps->Hand->localPosition(), handHeld);

    StickLeft(0, 1);  // at 60 frames a second
    Frame();
    Seconds(3);
    steps = Footsteps();
    steps.erase(steps.begin(), steps.begin() + static_cast<long>(heard));
    ASSERT_GE(steps.size(), 7u);
    // The first cue of one lap to the first of the next is 53 frames, about 0.883 s rather than
    // 0.8595. Whole frames make this exact, so the tolerance covers rounding alone.
    EXPECT_NEAR(steps[3] - steps[0], 53.0 / 60, 1e-6);
    EXPECT_NEAR(steps[6] - steps[3], 53.0 / 60, 1e-6);
}

TEST_F(AvatarPlay, TwoHazardsInOneFrameCostOneHeart) {
    Enter();
    ASSERT_EQ(UI_Heart::Instance()->GetTotalHeart(), 10);
    Steve().Death();
    // The pupil is already dead here, so this call must take no second heart.
    Steve().Death();
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 9);
    EXPECT_TRUE(Steve().IsDeath());
    EXPECT_TRUE(PopupDied::Instance()->PopupBase->IsShow());
    EXPECT_FALSE(PopupReborn::Instance()->PopupBase->IsShow());
    Seconds(1);
    EXPECT_EQ(Steve().Anim->currentState(), "Die");
}

TEST_F(AvatarPlay, TheLastHeartOpensTheRebornPopup) {
    Enter();
    // Reborn has to follow each Death, because a dead pupil loses no more hearts. Lesson 0 grants
    // no immunity on revival, so the ten rounds need no waiting.
    for (int i = 0; i < 10; ++i) {
        Steve().Death();
        Steve().Reborn();
    }
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 0);
    EXPECT_TRUE(PopupReborn::Instance()->PopupBase->IsShow());
    // The popup is still open after the tenth Reborn; without hiding it, the last check would pass
    // even if the next death opened nothing.
    PopupReborn::Instance()->Hide();
    Seconds(1);
    Steve().Reborn();
    Steve().Death();  // already at 0: stays at 0, the reborn popup again
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 0);
    EXPECT_TRUE(PopupReborn::Instance()->PopupBase->IsShow());
}

class Immunity : public AvatarPlay, public ::testing::WithParamInterface<int> {};

TEST_P(Immunity, ARevivalInTheLaterLessonsHoldsOffHazardsForFourSeconds) {
    const int lesson = GetParam();
    Enter({.lesson = lesson});
    Steve().Death();
    Seconds(0.5);
    Steve().Reborn();
    const bool immune = lesson == 3 || lesson == 4;
    EXPECT_EQ(Steve().IsImmortal(), immune);
    Seconds(3.9);
    Steve().Death();
    EXPECT_EQ(Steve().IsDeath(), !immune);
    // In the other lessons the death above has already counted, and the rest concerns the immune
    // span alone.
    if (!immune) return;
    Seconds(0.2);  // 4.1 s after the revival
    EXPECT_FALSE(Steve().IsImmortal());
    Steve().Death();
    EXPECT_TRUE(Steve().IsDeath());

    Steve().Reborn();
    // One second into a fresh span of four, a plain Death would still be held off.
    Seconds(1);
    Steve().DeathDirect();  // the death area clears the immunity first
    EXPECT_TRUE(Steve().IsDeath());
}

INSTANTIATE_TEST_SUITE_P(Lessons, Immunity, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(AvatarPlay, NothingKillsThePupilAfterTheEnd) {
    Enter();
    Steve().TheEnd();
    Steve().Death();
    Steve().DeathDirect();
    Frames(10);
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 10);
    EXPECT_FALSE(PopupDied::Instance()->PopupBase->IsShow());
    EXPECT_NE(Steve().Anim->currentState(), "Die");
}

TEST_F(AvatarPlay, ARevivalPutsTheBodyOnItsCheckpointFacingItAndAtRest) {
    Enter();
    StickLeft(0, 1);
    Seconds(1);
    engine::GameObject& point = world->CreateObject("CheckPoint");
    point.transform().SetPosition({2, 0, 6});
    point.transform().SetEulerAngles({0, 90, 0});
    Steve().SetCheckPoint(&point.transform());
    // The stick is centred before the death, so any movement seen after the revival could come
    // only from speed kept over it.
    StickLeft(0, 0);
    Steve().Death();
    Seconds(1);
    Steve().Reborn();
    EXPECT_EQ(BodyAt(), glm::vec3(2, 0, 6));
    EXPECT_NEAR(Steve().Body()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(glm::length(Steve().CharacterMovement()->velocity()), 0.0f);
    Frame();
    EXPECT_FALSE(Steve().IsMoving()) << "no speed is left over from before";
    Seconds(0.5);
    EXPECT_EQ(Steve().Anim->currentState(), "Grounded");
}

TEST_F(AvatarPlay, TheHeroWearsTheEquippedSkinAndAnIdPastTheListKeepsTheAuthoredOne) {
    struct Case {
        int equip;
        std::string material;
    };
    // Ids 3 and 19 name a skin, while 25 and -1 fall outside the list at either end and leave the
    // authored material on both renderers.
    for (const Case& c : {Case{3, "hero_skin_3"}, Case{19, "hero_skin_19"}, Case{25, "pupil_steve"}, Case{-1, "pupil_steve"}}) {
        Relaunch();
        ZubSave::Init();
        SkinModels::GetData().EquipId = c.equip;  // a stored id, as a damaged or older record may hold
        // Enter calls ZubSave::Init again, so the id is saved before the level starts.
        ZubSave::SaveZubConfig();
        Enter({.herobrine = true});
        ASSERT_EQ(Steve().Monster->Type, GameEnum::MonsterType::Steve);
        EXPECT_EQ(Steve().BodyThirdPersonRenderer->material.name(), c.material) << "equipped " << c.equip;
        EXPECT_EQ(Steve().BodyFirstPersonRenderer->material.name(), c.material) << "equipped " << c.equip;
    }
}

} // namespace
