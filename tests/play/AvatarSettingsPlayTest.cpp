/*
 * Works the pause and settings popups through presses on named paths and follows a choice to the
 * saved value, the row's label or knob, and the live level. In a level, invoking
 * SettingCameraViewCallback applies the saved view, while the rows of the menu scene save without
 * raising the callbacks. Find gives null for an object that is not showing, which the tests use to
 * tell hidden from shown. Enter writes the view and the scheme anew on each call, so after a
 * Relaunch those two come from its argument, while other saved settings, such as the camera
 * distance, carry over.
 */
#include "AvatarPlay.h"

#include "engine/ui/Image.h"
#include "game/data/GameContext.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/SoundManager.h"
#include "game/gameplay/avatar/GameHandle.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/gameplay/avatar/SettingCallback.h"
#include "game/ui/hud/UI_ButtonCameraDistance.h"
#include "game/ui/hud/UI_DPad.h"
#include "game/ui/hud/UI_JoyStick.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupPause.h"
#include "game/ui/popups/PopupSettings.h"
#include "game/ui/settings/SettingMusic.h"
#include "game/ui/settings/SettingSound.h"

namespace {

using engine::PointerResult;
using play::AvatarPlay;

// A level with the settings open over the pause popup, as a player gets there.
class Settings : public AvatarPlay {
protected:
    // The pause popup must be open before its Settings button can be pressed, and the half seconds
    // give each popup time to open. A failed ASSERT returns from this helper only, so the calling
    // test would go on.
    void OpenSettings() {
        ASSERT_EQ(Press("Controls.Pause"), PointerResult::Done);
        Seconds(0.5);
        ASSERT_EQ(Press("Pause.Settings"), PointerResult::Done);
        Seconds(0.5);
    }
    // The frame after the press lets the level react before the caller reads it.
    void Tap(std::string_view path) {
        ASSERT_EQ(Press(path), PointerResult::Done) << path;
        Frame();
    }
    engine::GameObject* DPad() const { return UI_DPad::Instance()->Panel.Get(); }
    engine::GameObject* DPadTouch() const { return UI_DPad::Instance()->JoyStickControl.Get(); }
    engine::OnScreenStick* Stick() const { return UI_JoyStick::Instance()->JoyStickControl.Get(); }
    engine::GameObject* CameraButton() const { return UI_ButtonCameraDistance::Instance()->Panel.Get(); }
    std::string Label(std::string_view path) const {
        engine::GameObject* o = Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(Settings, TheCameraViewDuringPlayRePlacesALivingPupilAtItsCheckpointAndHidesTheDistanceButton) {
    Enter();
    // The walk brings the pupil well away from the checkpoint; otherwise being put back there
    // could not be seen.
    StickLeft(0, 1);
    Seconds(1);
    StickLeft(0, 0);
    ASSERT_GT(BodyAt().z, 3.0f);
    ASSERT_TRUE(Active(CameraButton()));
    int revivals = 0;
    SettingCallback::Instance();  // the scene's hub
    PlayerCallback::Instance()->PlayerRebornCallback.Add([&revivals] { ++revivals; });
    OpenSettings();
    EXPECT_EQ(Label("Settings.CameraView/Value"), "THIRD PERSON");
    Tap("Settings.CameraView/Next");
    EXPECT_EQ(ZubSave::GetSettingCameraIndex(), 1);
    EXPECT_EQ(Label("Settings.CameraView/Value"), "FIRST PERSON");
    EXPECT_EQ(Steve().ViewType, GameEnum::ViewType::FirstPerson);
    EXPECT_TRUE(Active(Steve().FirstPerson.Get()));
    EXPECT_FALSE(Active(Steve().ThirdPerson.Get()));
    // No checkpoint was set, so the controller's own transform at the origin is used. The small
    // tolerance leaves room for settling on the floor during the frame that Tap runs.
    EXPECT_NEAR(glm::length(BodyAt()), 0.0f, 0.01f) << "back on the checkpoint: the controller's own place";
    EXPECT_EQ(revivals, 1) << "a living pupil is revived too";
    EXPECT_FALSE(Steve().IsDeath());
    // While the popups are up, activeSelf reads the button's own switch, whatever its parents do;
    // Active would mix the two.
    EXPECT_FALSE(CameraButton()->activeSelf());

    Tap("Settings.CameraView/Prev");  // with two views both arrows switch
    EXPECT_EQ(Steve().ViewType, GameEnum::ViewType::ThirdPerson);
    EXPECT_TRUE(CameraButton()->activeSelf());
}

TEST_F(Settings, WithFirstPersonSavedTheFirstTapOnEitherArrowGoesToThirdPerson) {
    // From index 1 of two, Next wraps round to 0 and Prev steps down to 0. The relaunch puts the
    // second arrow at index 1 again instead of at the first one's result.
    for (const char* arrow : {"Settings.CameraView/Next", "Settings.CameraView/Prev"}) {
        Relaunch();
        Enter({.view = 1});
        OpenSettings();
        EXPECT_EQ(Label("Settings.CameraView/Value"), "FIRST PERSON");
        Tap(arrow);
        EXPECT_EQ(ZubSave::GetSettingCameraIndex(), 0) << arrow;
        EXPECT_EQ(Steve().ViewType, GameEnum::ViewType::ThirdPerson) << arrow;
    }
}

// The setting's path differs from SetViewType, where an unknown number shows no rig: here any
// saved value but 0 leads to the first-person rig, with a body to drive.
TEST_F(Settings, ASavedViewOtherThanZeroOrOneMeansFirstPersonInPlayToo) {
    Enter();
    ZubSave::SetCameraView(7);
    // The value was written straight to the save, so the callback is invoked by hand to make the
    // running level read it.
    SettingCallback::Instance()->SettingCameraViewCallback.Invoke();
    EXPECT_EQ(Steve().ViewType, GameEnum::ViewType::FirstPerson);
    EXPECT_TRUE(Active(Steve().FirstPerson.Get()));
    EXPECT_NE(Steve().Rigid(), nullptr);
    EXPECT_EQ(ZubSave::GetSettingCameraIndex(), 7) << "the stored value stays";
}

TEST_F(Settings, TheControlSchemeSwapsPadAndStickAtOnceAndTheDragOptionTogglesAndIsSaved) {
    Enter();
    ASSERT_TRUE(DPad()->activeSelf());
    ASSERT_FALSE(Stick()->gameObject().activeSelf());
    OpenSettings();
    EXPECT_EQ(Label("Settings.Control/Value"), "BUTTON");
    EXPECT_EQ(Find("Settings.JoyStickDrag/Panel"), nullptr) << "no drag option for the pad";
    // The drag option is part of the stick scheme, so its panel appears with this choice and goes
    // when the pad returns.
    Tap("Settings.Control/Next");
    EXPECT_EQ(ZubSave::GetSettingControlIndex(), 1);
    EXPECT_EQ(Label("Settings.Control/Value"), "JOYSTICK");
    EXPECT_FALSE(DPad()->activeSelf());
    EXPECT_FALSE(DPadTouch()->activeSelf());
    EXPECT_TRUE(Stick()->gameObject().activeSelf());
    EXPECT_FALSE(Stick()->draggable);
    ASSERT_NE(Find("Settings.JoyStickDrag/Panel"), nullptr);
    EXPECT_EQ(Find("Settings.JoyStickDrag/Panel/CheckBox/Tick"), nullptr);

    Tap("Settings.JoyStickDrag/Panel/CheckBox");
    EXPECT_TRUE(ZubSave::IsDragJoyStick());
    // The default of -1 tells a stored 0 from a key that was never written, which matters for the
    // second tap below.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("setting_control_joystick_drag", -1), 1);
    EXPECT_NE(Find("Settings.JoyStickDrag/Panel/CheckBox/Tick"), nullptr);
    EXPECT_TRUE(Stick()->draggable) << "the stick is shown again with the new option";
    Tap("Settings.JoyStickDrag/Panel/CheckBox");
    EXPECT_FALSE(ZubSave::IsDragJoyStick());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("setting_control_joystick_drag", -1), 0);
    EXPECT_EQ(Find("Settings.JoyStickDrag/Panel/CheckBox/Tick"), nullptr);
    // The option has to reach the stick in both directions while the settings are still open.
    EXPECT_FALSE(Stick()->draggable);

    Tap("Settings.Control/Prev");
    EXPECT_TRUE(DPad()->activeSelf());
    EXPECT_FALSE(Stick()->gameObject().activeSelf());
    EXPECT_EQ(Find("Settings.JoyStickDrag/Panel"), nullptr);

    // Resuming keeps the scheme chosen while paused.
    Tap("Settings.Control/Next");
    // The popups close in the reverse of the order they opened in, and the waits let each one
    // finish before the next check.
    Tap("Settings.Close");
    Seconds(0.5);
    Tap("Pause.Resume");
    Seconds(0.6);
    // With the popups gone, Active also looks through the parents, so this shows the stick really
    // back on screen and not merely switched on.
    EXPECT_TRUE(Active(&Stick()->gameObject()));
    EXPECT_FALSE(Active(DPad()));
}

TEST_F(Settings, SensitivityScalesTheLookFromItsBaseAndTheMiddleGivesTheBaseBack) {
    Enter();
    // The bases are taken before the slider moves. Later factors are compared with them, so a
    // scale applied on top of an earlier one would be caught.
    const float pitch = Steve().PitchSensitive, yaw = Steve().YawSensitive;
    OpenSettings();
    engine::Slider* slider = Find("Settings.Sensitivity/Slider")->GetComponent<engine::Slider>();
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(Label("Settings.Sensitivity/Value"), "5");
    struct Case {
        float value;
        float factor;
        const char* label;
    };
    // The factor is 0.5 plus the slider's value, so 0.25 gives 0.75. The label is ten times the
    // value, with halves going to the even number: 2.5 shows "2" and 7.5 shows "8". The middle is
    // visited again between and after the others to prove that it restores the base.
    for (Case c : {Case{0.0f, 0.5f, "0"}, Case{1.0f, 1.5f, "10"}, Case{0.5f, 1.0f, "5"}, Case{0.25f, 0.75f, "2"},
                   Case{0.75f, 1.25f, "8"}, Case{0.5f, 1.0f, "5"}}) {
        slider->SetValue(c.value);  // as a drag along it
        EXPECT_FLOAT_EQ(ZubSave::GetSensitive(), c.value);
        EXPECT_FLOAT_EQ(Steve().CurrentPitch(), pitch * c.factor) << "slider " << c.value;
        EXPECT_FLOAT_EQ(Steve().CurrentYaw(), yaw * c.factor) << "slider " << c.value;
        EXPECT_EQ(Label("Settings.Sensitivity/Value"), c.label);
    }
    // The look follows: the right stick turns the camera by the factor each frame.
    slider->SetValue(1.0f);
    engine::FollowCamera* cam = world->FindFirst<engine::FollowCamera>();
    const float before = cam->yaw();
    StickRight(1, 0);
    Frame();
    // A full push to the side turns the camera by CurrentPitch in one frame, which at slider 1 is
    // the pitch base times 1.5. The yaw factor plays no part in this sideways turn.
    EXPECT_NEAR(cam->yaw() - before, pitch * 1.5f, 1e-4f);
}

TEST_F(Settings, TheMusicAndSoundKnobsFollowTheSavedSwitches) {
    Enter();
    // Music is switched off before the popup opens, so the two rows start in opposite states and
    // the knob must come from the saved value, not from a default.
    Quillon::SoundManager::MusicOff();
    OpenSettings();
    // The knob sits at x = -35 for off and 35 for on.
    auto knob = [&](std::string_view row) { return Find(std::string(row) + "/Switch/Knob")->transform().localPosition(); };
    EXPECT_EQ(knob("Settings.Music"), glm::vec3(-35, 0, 0));
    EXPECT_NE(Find("Settings.Music/Switch/Off"), nullptr);
    EXPECT_EQ(Find("Settings.Music/Switch/On"), nullptr);
    EXPECT_EQ(knob("Settings.Sound"), glm::vec3(35, 0, 0));
    EXPECT_NE(Find("Settings.Sound/Switch/On"), nullptr);

    // The count of voices is taken right before the tap, so any voice started by the press itself
    // would also break the equality.
    const std::size_t voices = engine::AudioService::Of(*world).nullBackend()->heard().size();
    Tap("Settings.Music/Switch");
    EXPECT_TRUE(Quillon::SoundManager::IsMusicOn());
    EXPECT_EQ(engine::AudioService::Of(*world).nullBackend()->heard().size(), voices) << "switching on starts no music";
    // The default passed here is the opposite of the expected value, as it is for "sound" below,
    // so a key that was never saved fails the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music", 0), 1);
    EXPECT_EQ(knob("Settings.Music"), glm::vec3(35, 0, 0));
    EXPECT_NE(Find("Settings.Music/Switch/On"), nullptr);
    EXPECT_EQ(Find("Settings.Music/Switch/Off"), nullptr);
    Tap("Settings.Sound/Switch");
    EXPECT_FALSE(Quillon::SoundManager::IsSoundOn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", 1), 0);
    EXPECT_EQ(knob("Settings.Sound"), glm::vec3(-35, 0, 0));
}

// Pausing hides the controls but does not stop the clock, so code that relies on a pause freezing
// the level would be wrong.
TEST_F(Settings, PauseHidesTheControlsRestoresThemAndLetsTheLevelRunOn) {
    Enter({.view = 1});  // first person: the distance button is off
    ASSERT_FALSE(CameraButton()->activeSelf());
    const int seconds = GameHandle::Instance()->TotalTime;
    StickLeft(0, 1);
    ASSERT_EQ(Press("Controls.Pause"), PointerResult::Done);
    Frame();
    EXPECT_EQ(Find("Controls.DPad"), nullptr);
    EXPECT_EQ(Find("Controls.Pause"), nullptr);
    // The place is read after the popup has opened, so the distance below is walked entirely
    // behind it: 2 s at 4.5 units a second is 9, above the 8 asked for.
    const float z = BodyAt().z;
    Seconds(2);
    EXPECT_GT(BodyAt().z, z + 8.0f) << "game time goes on behind the popup";
    // Two whole seconds add exactly 2 to the count, whatever fraction had gathered before, apart
    // from the one frame run after the press.
    EXPECT_EQ(GameHandle::Instance()->TotalTime, seconds + 2);
    StickLeft(0, 0);
    Tap("Pause.Resume");
    Seconds(0.6);
    EXPECT_NE(Find("Controls.DPad"), nullptr);
    EXPECT_NE(Find("Controls.Pause"), nullptr);
    // The button was off before the pause, so resuming must put back the remembered state and not
    // simply switch the controls on.
    EXPECT_FALSE(CameraButton()->activeSelf()) << "each control gets back its own state";
    EXPECT_FALSE(PopupPause::Instance()->PopupBase->IsShow());
}

TEST_F(Settings, ThePausePopupLeavesForTheMenuOrItsSkins) {
    Enter();
    ASSERT_EQ(Press("Controls.Pause"), PointerResult::Done);
    Seconds(0.5);
    Tap("Pause.Menu");
    EXPECT_TRUE(RunUntilScene("MenuScene", 1.0));
    EXPECT_FALSE(GameContext::IsOpenSkin);
    Relaunch();
    Enter();
    ASSERT_EQ(Press("Controls.Pause"), PointerResult::Done);
    Seconds(0.5);
    ASSERT_EQ(Press("Pause.Skins"), PointerResult::Done);
    // The flag is read before the scene changes, because the menu clears it on arrival. It is how
    // the press tells the next scene to open the skins.
    EXPECT_TRUE(GameContext::IsOpenSkin);
    EXPECT_TRUE(RunUntilScene("MenuScene", 1.0));
    EXPECT_FALSE(GameContext::IsOpenSkin) << "the menu took the request";
}

TEST_F(Settings, TheCameraDistanceCyclesIsSavedAndComesBackAfterARestart) {
    Enter();
    Seconds(0.1);
    engine::FollowCamera* cam = UI_ButtonCameraDistance::Instance()->Cam();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->distance, 4.0f);
    // The distances are 4, 5.5 and 7 for indexes 0, 1 and 2. Starting from 0, five taps pass the
    // end once and finish on 2, an index that differs from the default the relaunched level could
    // show by itself.
    const float expected[] = {5.5f, 7.0f, 4.0f, 5.5f, 7.0f};
    const int saved[] = {1, 2, 0, 1, 2};
    for (int i = 0; i < 5; ++i) {
        Tap("Controls.CameraDistance");
        EXPECT_EQ(ZubSave::GetSettingCameraDistanceIndex(), saved[i]);
        EXPECT_EQ(cam->distance, expected[i]);
    }
    Relaunch();
    Enter();
    EXPECT_EQ(world->FindFirst<engine::FollowCamera>()->distance, 7.0f);
    EXPECT_EQ(UI_ButtonCameraDistance::Instance()->Index(), 2);
}

TEST_F(Settings, AStoredIndexPastItsListIsNoneAndStaysStored) {
    // The index is stored before the level starts, so it is met on loading and not through a tap.
    engine::PlayerPrefs::SetInt("setting_camera_distance", 9);
    Enter();
    Seconds(0.1);
    EXPECT_EQ(world->FindFirst<engine::FollowCamera>()->distance, 4.0f) << "the authored distance";
    // Reading an index that matches no entry must not repair the save; the same holds for the
    // scheme below until the player taps an arrow.
    EXPECT_EQ(ZubSave::GetSettingCameraDistanceIndex(), 9);
    ZubSave::SetControl(5);  // a scheme past the list: the stick, as any index but 0
    OpenSettings();
    EXPECT_EQ(Label("Settings.Control/Value"), "");
    EXPECT_EQ(ZubSave::GetSettingControlIndex(), 5);
    Tap("Settings.Control/Next");  // from 5 the arrow wraps to the first entry
    EXPECT_EQ(ZubSave::GetSettingControlIndex(), 0);
    EXPECT_EQ(Label("Settings.Control/Value"), "BUTTON");
}

TEST_F(Settings, TheMenuRowsSaveAndRaiseNothing) {
    // Enter is not used here, as it would start a level, so the save has to be initialised by the
    // test.
    ZubSave::Init();
    ASSERT_TRUE(Start("MenuScene"));
    Frames(3);
    int raised = 0;
    SettingCallback* hub = SettingCallback::Instance();
    // The counters are added once the scene is up and before the first press, so a notice from any
    // of the rows would be counted.
    hub->SettingCameraViewCallback.Add([&raised] { ++raised; });
    hub->SettingControlCallback.Add([&raised] { ++raised; });
    hub->SettingSensitiveCallback.Add([&raised] { ++raised; });
    ASSERT_EQ(Press("PopupChooseLesson/Panel/Close"), PointerResult::Done);  // the menu opens with the chooser
    Seconds(0.5);
    ASSERT_EQ(Press("ButtonSetting"), PointerResult::Done);
    Seconds(0.5);
    Tap("Settings.CameraView/Next");
    // This tap has to come before the drag option, whose panel shows only under the stick scheme.
    Tap("Settings.Control/Next");
    Tap("Settings.JoyStickDrag/Panel/CheckBox");
    Find("Settings.Sensitivity/Slider")->GetComponent<engine::Slider>()->SetValue(0.9f);
    EXPECT_EQ(ZubSave::GetSettingCameraIndex(), 1);
    EXPECT_EQ(ZubSave::GetSettingControlIndex(), 1);
    EXPECT_TRUE(ZubSave::IsDragJoyStick());
    EXPECT_FLOAT_EQ(ZubSave::GetSensitive(), 0.9f);
    EXPECT_EQ(raised, 0);
}

// The scheme is read as the level starts, with no callback needed. The second entry stores 0 again
// and shows that nothing of the first choice stays behind.
TEST_F(Settings, TheSavedSchemeChoosesTheControlsAtTheStart) {
    Enter({.control = 1});
    EXPECT_TRUE(Stick()->gameObject().activeSelf());
    EXPECT_FALSE(DPad()->activeSelf()) << "the pad keeps its authored state, off";
    Relaunch();
    Enter({.control = 0});
    EXPECT_TRUE(DPad()->activeSelf());
    EXPECT_FALSE(Stick()->gameObject().activeSelf());
}

TEST_F(Settings, ThePadLightsByTheStick) {
    Enter();
    UI_DPad* pad = UI_DPad::Instance();
    struct Case {
        glm::vec2 stick;
        bool left, right, top, bottom, topLeft, topRight;
    };
    // One main arrow at most is lit, and the corners go with it: top shows both, left shows
    // top-left, right shows top-right and bottom shows none. A diagonal counts as top or bottom,
    // so (-0.7, 0.7) leaves the left arrow dark, while (1, 0.2) is still right.
    const Case cases[] = {
        {{-0.7f, 0.7f}, false, false, true, false, true, true},
        {{-0.7f, -0.7f}, false, false, false, true, false, false},
        {{-1.0f, 0.0f}, true, false, false, false, true, false},
        {{1.0f, 0.2f}, false, true, false, false, false, true},
        {{0.6f, 0.6f}, false, false, true, false, true, true},
        {{0.0f, 1.0f}, false, false, false, false, false, false},  // straight up lights nothing
        {{0.0f, -1.0f}, false, false, false, true, false, false},
        {{0.0f, 0.0f}, false, false, false, false, false, false},
    };
    // The colour is taken from the pad itself, so a change to the authored press colour does not
    // break the table.
    auto lit = [&](const engine::Ref<engine::Image>& image) { return image->color == pad->ColorValuePress; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick (" << c.stick.x << ", " << c.stick.y << ")");
        StickLeft(c.stick.x, c.stick.y);
        Frame();
        EXPECT_EQ(lit(pad->PadLeft), c.left);
        EXPECT_EQ(lit(pad->PadRight), c.right);
        EXPECT_EQ(lit(pad->PadTop), c.top);
        EXPECT_EQ(lit(pad->PadBottom), c.bottom);
        EXPECT_EQ(pad->PadTopLeft->gameObject().activeSelf(), c.topLeft);
        EXPECT_EQ(pad->PadTopRight->gameObject().activeSelf(), c.topRight);
        if (c.topLeft) {
            EXPECT_TRUE(lit(pad->PadTopLeft));
        }
    }
}

TEST_F(Settings, ThePadFeedsTheLeftStickAndWalksThePupil) {
    Enter();
    engine::UiService& ui = world->Service<engine::UiService>();
    const glm::vec2 centre = engine::UiService::ScreenCenter(*DPadTouch());
    const glm::vec3 start = BodyAt();
    // The pointer stays down for the whole second, and the stick must hold its value without
    // further events. The place, 120 above the centre, gives a full (0, 1).
    ui.PointerDown(7, centre + glm::vec2(0, 120));  // on the pad's top
    Seconds(1);
    EXPECT_EQ(Device().leftStick, glm::vec2(0, 1));
    EXPECT_GT(BodyAt().z - start.z, 4.0f);
    // The release carries the same pointer id, 7, as the press, which ties it to the touch that
    // holds the pad; one frame later the stick is back at zero.
    ui.PointerUp(7, centre + glm::vec2(0, 120));
    Frame();
    EXPECT_EQ(Device().leftStick, glm::vec2(0));
}

} // namespace
