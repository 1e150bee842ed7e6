/*
 * Checks how the controller keeps its third-person and first-person rigs in step, and how lessons,
 * control types and speed or sensitivity changes act on them. SetViewType swaps the active rig,
 * after which Body, CharacterMovement and Rigid answer for the new one, so a value taken from them
 * before a switch belongs to the old rig. Many tests write the controller's public fields once
 * Enter has started the level, then let frames pass or read the result directly. Loops over
 * monsters, views or lessons relaunch first, because those choices are made as the level starts.
 */
#include "AvatarPlay.h"

#include "engine/character/CharacterMovement.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "game/gameplay/avatar/GameHandle.h"
#include "game/gameplay/avatar/LessonManager.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/gameplay/avatar/Steve_FPS.h"
#include "game/gameplay/avatar/Steve_FPS_Animator.h"
#include "game/gameplay/avatar/Steve_TPS.h"
#include "game/gameplay/avatar/Steve_TPS_Animator.h"
#include "game/ui/hud/UI_ButtonCameraDistance.h"

namespace {

using play::AvatarPlay;

TEST_F(AvatarPlay, EachMonsterPlaysItsOwnVariantWithBothRigsWired) {
    for (int monster = 0; monster <= 8; ++monster) {
        SCOPED_TRACE("monster " + std::to_string(monster));
        Relaunch();
        // Indexes 0 to 7 pick their own variant. Round 8 passes index 0, as 8 % 8 is 0, together
        // with the herobrine flag, so reaching type 8 shows that the flag wins over the index.
        Enter({.monster = monster % 8, .herobrine = monster == 8});
        SteveController& s = Steve();
        ASSERT_NE(s.Monster.Get(), nullptr);
        EXPECT_EQ(static_cast<int>(s.Monster->Type), monster);
        EXPECT_TRUE(s.ThirdPersonCharacter && s.FirstPersonCharacter);
        EXPECT_EQ(s.Body(), s.ThirdPersonBody.Get());
        EXPECT_EQ(s.Cam(), s.CamTps.Get());
        EXPECT_EQ(s.TargetBody(), s.TargetBodyTps.Get());
        ASSERT_NE(s.Rigid(), nullptr);
        EXPECT_EQ(&s.Rigid()->gameObject(), &s.ThirdPersonBody->gameObject());
        EXPECT_TRUE(s.ThirdPersonBody->gameObject().CompareTag("Player"));
        EXPECT_TRUE(s.FirstPerson->CompareTag("Player"));
        EXPECT_EQ(s.ControllerType, GameEnum::ControllerType::Mobile);
        EXPECT_EQ(s.CurrentPitch(), s.PitchSensitive);
        EXPECT_EQ(s.CurrentYaw(), s.YawSensitive);
        // Until a checkpoint is set, the controller's own transform serves as one, so a revival
        // has a place to go from the first frame.
        EXPECT_EQ(s.CurrentCheckPoint(), &s.transform());
        EXPECT_EQ(s.Anim->currentState(), "Grounded");
    }
}

TEST_F(AvatarPlay, AViewSwitchCarriesThePlaceAndFacingAcrossTheRigs) {
    Enter();
    // The walk takes the body off its start, so a rig that kept its own place would show up at the
    // switch.
    StickLeft(0.5f, 0.5f);
    Seconds(1);
    StickLeft(0, 0);
    Frame();
    const glm::vec3 at = BodyAt();
    const glm::quat facing = Steve().ThirdPersonBody->rotation();
    Steve().SetViewType(1);
    EXPECT_EQ(Steve().FirstPerson->transform().position(), at);
    // The dot product of two unit quaternions is 1 when they are the same rotation, which compares
    // the whole facing without the wrap-around of angles.
    EXPECT_NEAR(glm::dot(Steve().FirstPersonBody->rotation(), facing), 1.0f, 1e-5f);
    EXPECT_EQ(Steve().CharacterMovement(), Steve().FPSMovement.Get());
    // The way back is tested from a new place, reached in first person; the third-person rig must
    // not return to where it was left.
    StickLeft(0, 1);
    Seconds(0.5);
    StickLeft(0, 0);
    const glm::vec3 there = Steve().FirstPerson->transform().position();
    Steve().SetViewType(0);
    EXPECT_EQ(Steve().ThirdPersonBody->position(), there);
    EXPECT_EQ(Steve().Rigid(), Steve().ThirdPersonBody->gameObject().GetComponent<engine::Rigidbody>());

    Steve().SetViewType(5);  // no such view: no rig, the active parts stay
    EXPECT_FALSE(Active(Steve().ThirdPerson.Get()));
    EXPECT_FALSE(Active(Steve().FirstPerson.Get()));
    EXPECT_EQ(Steve().Body(), Steve().ThirdPersonBody.Get());
}

TEST_F(AvatarPlay, TheFirstPersonRigSubscribesOnceAndASwitchAwayStopsItsRhythm) {
    Enter({.view = 1});
    auto* fps = Steve().FirstPerson->GetComponent<Steve_FPS>();
    // With the entry, the first-person rig is switched on four times. A handler added each time
    // and not removed would leave a count of 4 and play the cues that many times over.
    for (int i = 0; i < 3; ++i) {
        Steve().SetViewType(0);
        Steve().SetViewType(1);
    }
    EXPECT_EQ(Steve().FirstPersonCharacter->MovingCallback.Count(), 1u);
    EXPECT_EQ(Steve().FirstPersonCharacter->onLanded.Count(), 1u);
    StickLeft(0, 1);
    Frames(5);
    ASSERT_TRUE(fps->IsFootStep());
    // No release of the stick happens here, so the rhythm and the hand's tween must be stopped by
    // the switch itself.
    Steve().SetViewType(0);  // the stick still pushed
    EXPECT_FALSE(fps->IsFootStep());
    EXPECT_FALSE(fps->HandTween().IsPlaying());
    Seconds(1);
    Steve().SetViewType(1);
    Frame();
    EXPECT_TRUE(fps->IsFootStep()) << "the held stick starts the rhythm again at once";
    EXPECT_TRUE(fps->HandTween().IsPlaying());
}

// In this mode the character walks, yet MovingCallback stays silent, and so the footstep rhythm,
// which follows the moving state, does not start.
TEST_F(AvatarPlay, KeyboardBuildsWalkByTheKeysAndNeverRaiseTheMovingNotice) {
    Enter({.view = 1});
    Steve().ControllerType = GameEnum::ControllerType::Keyboard;
    int notices = 0;
    Steve().FirstPersonCharacter->MovingCallback.Add([&notices](bool) { ++notices; });
    engine::InputService& input = engine::InputService::Of(*world);
    // Left on, this would let W push the left stick as well, and the walk would no longer prove
    // that the keys are read directly.
    input.keysDriveLeftStick = false;  // the keys alone, as a keyboard build has no touch scheme
    const glm::vec3 start = BodyAt();
    input.SetKey(engine::Key::W, true);
    Seconds(1);
    input.SetKey(engine::Key::W, false);
    EXPECT_GT(BodyAt().z - start.z, 4.0f);
    EXPECT_EQ(notices, 0);
    auto* fps = Steve().FirstPerson->GetComponent<Steve_FPS>();
    EXPECT_FALSE(fps->IsFootStep());
    // The look is the mouse's.
    const float yaw = Steve().FirstPersonBody->eulerAngles().y;
    // The right stick is pushed fully in the same frame as the mouse moves. A turn of just 10
    // degrees for a motion of 10 shows that the stick adds nothing.
    StickRight(1, 0);
    input.AddMouseMotion({10, 0});
    Frame();
    EXPECT_NEAR(Steve().FirstPersonBody->eulerAngles().y - yaw, 10.0f, 1e-3f);
}

TEST_F(AvatarPlay, EmulatorBuildsWalkByTheKeysAndLookByTheScaledRightStick) {
    Enter({.view = 1});
    Steve().ControllerType = GameEnum::ControllerType::BlueStack;
    engine::InputService& input = engine::InputService::Of(*world);
    input.keysDriveLeftStick = false;
    // The stick is tried alone first and centred before D goes down, so the sideways walk that
    // follows can come from the key only.
    StickLeft(1, 0);  // the touch stick does not walk it
    const glm::vec3 start = BodyAt();
    Seconds(0.5);
    EXPECT_NEAR(glm::length(BodyAt() - start), 0.0f, 0.01f);
    StickLeft(0, 0);
    input.SetKey(engine::Key::D, true);
    Seconds(0.5);
    input.SetKey(engine::Key::D, false);
    EXPECT_GT(BodyAt().x - start.x, 2.0f);
    const float yaw = Steve().FirstPersonBody->eulerAngles().y;
    input.AddMouseMotion({30, 0});
    StickRight(0.5f, 0);
    Frame();
    // The sideways turn is scaled by CurrentPitch, not CurrentYaw. The mouse motion of 30 in the
    // same frame must not appear in the sum.
    EXPECT_NEAR(Steve().FirstPersonBody->eulerAngles().y - yaw, 0.5f * Steve().CurrentPitch(), 1e-3f);
}

TEST_F(AvatarPlay, LandingAndJumpingPlayAFootstepInEitherRig) {
    for (int view : {0, 1}) {
        Relaunch();
        Enter({.view = view});
        // The count is taken after Enter, since touching the floor at the start may already have
        // played a cue. The 1.5 s leave time for the jump to end.
        const std::size_t before = Footsteps().size();
        (view == 0 ? Steve().ThirdPersonCharacter : Steve().FirstPersonCharacter)->Jump();
        Seconds(1.5);
        EXPECT_EQ(Footsteps().size(), before + 2) << "view " << view << ": the jump and the landing";
    }
}

TEST_F(AvatarPlay, TheThirdPersonRunPlaysFootstepsFromItsAnimationEvents) {
    Enter();
    StickLeft(0, 1);
    // The Run state has to be reached before counting, as the steps are events on that animation:
    // 1.2 s / 0.6 s gives two laps of two steps.
    Frames(10);
    ASSERT_EQ(Steve().Anim->currentState(), "Run");
    const std::size_t before = Footsteps().size();
    Seconds(1.2);  // two laps of 0.6 s, a step each half lap
    EXPECT_EQ(Footsteps().size(), before + 4);
    StickLeft(0, 0);
    Seconds(0.5);
    EXPECT_EQ(Steve().Anim->currentState(), "Grounded");
}

TEST_F(AvatarPlay, TheZombieLessonArmsThePupilAndOtherLessonsDoNot) {
    for (int lesson : {4, 0}) {
        Relaunch();
        Enter({.lesson = lesson});
        auto* animator = Steve().Anim->gameObject().GetComponent<Steve_TPS_Animator>();
        const bool zombie = lesson == 4;
        EXPECT_EQ(Steve().Anim->controller.name(), zombie ? "PupilShooter" : "Pupil") << "lesson " << lesson;
        EXPECT_EQ(Steve().CameraFollowPoint->localPosition(), zombie ? animator->FollowPosition : glm::vec3(0, 1.6f, 0));
        EXPECT_EQ(animator->Gun->activeSelf(), zombie);
        Steve().SetViewType(1);
        // Each rig carries a gun of its own, so arming the pupil has to reach the first-person
        // animator as well as the third-person one.
        EXPECT_EQ(Steve().FirstPerson->GetComponent<Steve_FPS_Animator>()->Gun->activeSelf(), zombie);
    }
}

TEST_F(AvatarPlay, BonePosesHoldEveryFrameInEveryLessonOnceSwitchedOn) {
    Enter({.lesson = 1});
    auto* animator = Steve().Anim->gameObject().GetComponent<Steve_TPS_Animator>();
    engine::Transform& gun = animator->Gun->transform();
    // The gun's transform stands in as the bone, with a position and a rotation that are both easy
    // to tell from its own.
    animator->BoneList = {BoneTransform{&gun, {0.1f, 1.2f, 0.3f}, {0, 90, 0}}};
    Frame();
    EXPECT_NE(gun.localPosition(), glm::vec3(0.1f, 1.2f, 0.3f)) << "off until IsActiveBone";
    animator->IsActiveBone = true;
    Frame();
    // One correct frame after switching on would not show that the pose is held; moving the bone
    // away proves that it is written again on later frames.
    gun.SetLocalPosition({5, 5, 5});  // anything else moving it is undone the next frame
    Frame();
    EXPECT_EQ(gun.localPosition(), glm::vec3(0.1f, 1.2f, 0.3f));
    EXPECT_NEAR(gun.localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(AvatarPlay, TheBoosterMultipliesOnlyTheActiveCharacterEachTime) {
    Enter();
    const float tps = Steve().ThirdPersonCharacter->maxWalkSpeed, fps = Steve().FirstPersonCharacter->maxWalkSpeed;
    // The factor is 1.5 a call and applies to the current speed, so two calls give 1.5 * 1.5 =
    // 2.25. The first-person speed stays untouched until that rig is the active one.
    Steve().BoosterSpeed();
    Steve().BoosterSpeed();
    EXPECT_FLOAT_EQ(Steve().ThirdPersonCharacter->maxWalkSpeed, tps * 2.25f);
    EXPECT_FLOAT_EQ(Steve().FirstPersonCharacter->maxWalkSpeed, fps);
    Steve().SetViewType(1);
    Steve().BoosterSpeed();
    EXPECT_FLOAT_EQ(Steve().FirstPersonCharacter->maxWalkSpeed, fps * 1.5f);
}

TEST_F(AvatarPlay, SensitivityFactorsFollowTheirBases) {
    Enter();
    SteveController& s = Steve();
    struct Case {
        float pitchBase, yawBase, ratio, pitch, yaw;
    };
    // A factor is base * (1 + ratio), so 3 at -0.5 gives 1.5, and a result of 0 or less becomes 5.
    // Pitch and yaw are limited separately: at 0.3 a base of -2 gives -2.6 and so 5, while a base
    // of 1 gives 1.3.
    const Case cases[] = {
        {3, 2, -0.5f, 1.5f, 1.0f},
        {3, 2, 0.5f, 4.5f, 3.0f},
        {3, 2, 0.0f, 3.0f, 2.0f},   // the middle gives the bases back, whatever came before
        {3, 2, -1.0f, 5.0f, 5.0f},  // at or below 0: 5
        {-2, 1, 0.3f, 5.0f, 1.3f},  // a negative base always ends at 5
        {-2, 1, 0.0f, 5.0f, 1.0f},
    };
    for (const Case& c : cases) {
        s.PitchSensitive = c.pitchBase;
        s.YawSensitive = c.yawBase;
        s.UpdateSensitivity(c.ratio);
        EXPECT_FLOAT_EQ(s.CurrentPitch(), c.pitch) << c.pitchBase << " " << c.ratio;
        EXPECT_FLOAT_EQ(s.CurrentYaw(), c.yaw) << c.yawBase << " " << c.ratio;
    }
}

TEST_F(AvatarPlay, PartsTheSceneDidNotGiveAreSkipped) {
    Enter();
    SteveController& s = Steve();
    const glm::vec3 at = BodyAt();
    // A null begin position changes neither the body's place nor the checkpoint.
    s.SetBeginPosition(nullptr);
    EXPECT_EQ(BodyAt(), at);
    EXPECT_EQ(s.CurrentCheckPoint(), &s.transform());
    // References are emptied one by one, with calls in between, so a failure points at the part
    // that was taken away last.
    s.Anim.Reset();
    s.Death();  // no animator: still a death
    EXPECT_TRUE(s.IsDeath());
    s.Reborn();
    EXPECT_FALSE(s.IsDeath());
    s.ThirdPerson.Reset();
    s.SetViewType(0);  // no rig to show: nothing breaks
    s.FirstPerson.Reset();
    s.SetViewType(1);
    s.UpdateCameraView(1);
    // Nothing is asserted after this: the check is that the per-frame code runs for three frames
    // with the animator and both rigs gone.
    Frames(3);
}

TEST_F(AvatarPlay, TheLessonSetsTheThirdPersonRotationMode) {
    Enter();
    engine::GameObject& holder = world->CreateObject("LessonManager");
    auto& lesson = holder.AddComponent<LessonManager>();
    lesson.RotationMode = engine::RotationMode::OrientToMovement;
    // The manager is added during play, and one frame is enough for its mode to reach the
    // third-person character; the first-person one keeps None.
    Frame();
    EXPECT_EQ(Steve().ThirdPersonCharacter->rotationMode, engine::RotationMode::OrientToMovement);
    EXPECT_EQ(Steve().FirstPersonCharacter->rotationMode, engine::RotationMode::None);
    Steve().Monster->SetCameraRotationMode(9);  // no such mode
    EXPECT_EQ(Steve().ThirdPersonCharacter->rotationMode, engine::RotationMode::OrientToMovement);
}

TEST_F(AvatarPlay, PlayTimeCountsWholeSecondsOfGameTime) {
    Enter();
    GameHandle* handle = GameHandle::Instance();
    // The frames run by Enter add a little to the count, so 0.9 s stays clear of the first full
    // second and 3.1 s clear of the fourth.
    Seconds(0.9);
    EXPECT_EQ(handle->TotalTime, 0);
    Seconds(2.2);
    EXPECT_EQ(handle->TotalTime, 3);
    // With the scale at 0 the frames go on but game time does not. The fraction gathered before
    // the stop is kept, so one more second then makes 4.
    world->time().timeScale = 0;
    Seconds(5);
    EXPECT_EQ(handle->TotalTime, 3);
    world->time().timeScale = 1;
    Seconds(1);
    EXPECT_EQ(handle->TotalTime, 4);
}

TEST_F(AvatarPlay, TheViewNoticeShowsTheDistanceButtonOnlyInThirdPerson) {
    Enter({.view = 1});
    engine::GameObject* button = UI_ButtonCameraDistance::Instance()->Panel.Get();
    EXPECT_FALSE(button->activeSelf()) << "the first notice came after the hub was listening";
    PlayerCallback::Instance()->PlayerCameraViewCallback.Invoke(GameEnum::ViewType::ThirdPerson);
    EXPECT_TRUE(button->activeSelf());
    // The button is on at this point, so a handler that treated any value but third person as
    // first person would switch it off and fail here.
    PlayerCallback::Instance()->PlayerCameraViewCallback.Invoke(static_cast<GameEnum::ViewType>(4));
    EXPECT_TRUE(button->activeSelf()) << "another value: nothing";
    PlayerCallback::Instance()->PlayerCameraViewCallback.Invoke(GameEnum::ViewType::FirstPerson);
    EXPECT_FALSE(button->activeSelf());
}

} // namespace
