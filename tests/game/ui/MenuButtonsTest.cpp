/*
 * Builds the menu's widgets in code, without their scene, and checks what they show and store. A
 * test makes a widget, fills in its references and then runs a frame, because the first frame is
 * when most of these widgets draw themselves from saved data. Presses are direct OnPointerDown
 * calls or a key held for a frame, and results are read back from texts, sprites, the sky, active
 * flags and PlayerPrefs. The second half does the same for monster figures, whose animator state
 * and eye object tell how a result screen or the classroom treats them.
 */
#include "MenuFixture.h"

#include "engine/anim/Animator.h"
#include "engine/input/InputService.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Image.h"
#include "game/data/LessonModels.h"
#include "game/ui/hud/UI_ButtonMode.h"
#include "game/ui/hud/UI_ButtonStart.h"
#include "game/ui/hud/UI_ButtonWatchAdsCheck.h"
#include "game/ui/hud/UI_Environment.h"
#include "game/ui/hud/UI_FadeTutorialBegin.h"
#include "game/ui/hud/UI_Marketing.h"
#include "game/ui/hud/UI_Monster.h"
#include "game/ui/hud/UI_MonsterListShow.h"
#include "game/ui/slots/MonsterSlot.h"

#include <memory>
#include <string>
#include <vector>

namespace menu_test {
namespace {

// A material with nothing but a name, which is all the sky checks compare.
engine::Material Named(const std::string& name) {
    auto data = std::make_shared<engine::MaterialData>();
    data->name = name;
    return engine::Material(data);
}

std::string Sky(engine::World& world) { return engine::RenderService::Of(world).skyMaterial().name(); }

// The menu's buttons and first-run hints; "LoadingScene" is an empty scene here.
class MenuButtons : public MenuTest {
protected:
    // The start button's press loads this scene, and the active scene's name then proves that the
    // press got through.
    MenuButtons() { DefineScene("LoadingScene", [](engine::GameObject&) {}); }

    // The hint holder with its two panels and hands, all shown as the scene may author them.
    UI_FadeTutorialBegin& Hints() {
        UI_FadeTutorialBegin& hints = Make<UI_FadeTutorialBegin>("Hints");
        hints.PanelSchool = &Part(hints.gameObject(), "PanelSchool");
        hints.HandSchool = &Part(hints.gameObject(), "HandSchool");
        hints.PanelClassroom = &Part(hints.gameObject(), "PanelClassroom");
        hints.HandClassroom = &Part(hints.gameObject(), "HandClassroom");
        return hints;
    }
    // Reads the object's own flag, so an inactive parent does not change the answer.
    static bool On(const engine::Ref<engine::GameObject>& o) { return o.Get()->activeSelf(); }

    // Make enables the button at once, which already triggers the classroom hint when a hint
    // holder exists. The label is written only in the first frame, so setting TxtLesson after Make
    // is early enough.
    UI_ButtonStart& StartButton() {
        UI_ButtonStart& start = Make<UI_ButtonStart>("Start");
        start.TxtLesson = &Label(start.gameObject(), "Text");
        return start;
    }
};

TEST_F(MenuButtons, TheStartButtonNamesAndPlaysTheSavedLessonOutOfHerobrineMode) {
    struct Case {
        int lesson, monster;
        const char* label;
    };
    // Lesson ids count from 0 and the label from 1, so id 2 reads "LESSON 3". Monster 9 has no
    // name, and the label then simply ends after the dash.
    for (const Case& c : {Case{0, 0, "LESSON 1 - Creeper"}, Case{2, 2, "LESSON 3 - Ghost"}, Case{4, 9, "LESSON 5 - "}}) {
        LessonModels::GetData().CurrentLessonId = c.lesson;
        LessonModels::GetData().CurrentMonsterIndex = c.monster;
        UI_ButtonStart& start = StartButton();
        Frame();
        EXPECT_EQ(start.TxtLesson.Get()->text, c.label);
        // Retires this case's button, so that only the next one is active when the saved lesson
        // changes.
        start.gameObject().SetActive(false);
    }
    LessonModels::GetData().CurrentLessonId = 3;
    LessonModels::GetData().CurrentMonsterIndex = 6;
    // The running selection starts out different from the saved one and in Herobrine mode, so the
    // checks below hold only if the press copies 3 and 6 over and clears the flag.
    GameModels::CurrentLessonId = 0;
    GameModels::IsHerobrine = true;
    UI_ButtonStart& start = StartButton();
    Frame();
    start.OnPointerDown(engine::PointerEvent{});
    EXPECT_EQ(GameModels::CurrentLessonId, 3);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 6);
    EXPECT_FALSE(GameModels::IsHerobrine);
    // The new scene is looked for one frame after the press.
    Frame();
    EXPECT_EQ(world.activeSceneName(), "LoadingScene");
}

TEST_F(MenuButtons, TheClassroomHintShowsOnTheFirstEnablingEverAndTakesTheSchoolHintsPlace) {
    // The holder has to exist before the start button is made, since enabling the button is what
    // shows the classroom hint.
    UI_FadeTutorialBegin& hints = Hints();
    // Showing the school hint also records it as begun, which is why the second call at the end of
    // the test shows nothing.
    hints.ShowTutorialSchool();
    EXPECT_TRUE(On(hints.PanelSchool));
    EXPECT_TRUE(UI_FadeTutorialBegin::IsBeginTutorialSchool());

    UI_ButtonStart& start = StartButton();  // enabled: the classroom hint
    EXPECT_TRUE(On(hints.PanelClassroom));
    EXPECT_TRUE(On(hints.HandClassroom));
    EXPECT_FALSE(On(hints.PanelSchool));
    EXPECT_FALSE(On(hints.HandSchool));
    // The stored 1 is what makes later enablings hide the hint instead of showing it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("begin_tutorial_class_room"), 1);

    // Off and on again counts as a second enabling of the same button.
    start.gameObject().SetActive(false);
    start.gameObject().SetActive(true);  // every later enabling only hides it
    EXPECT_FALSE(On(hints.PanelClassroom));
    EXPECT_FALSE(On(hints.HandClassroom));
    hints.ShowTutorialSchool();
    EXPECT_FALSE(On(hints.PanelSchool)) << "shown once already";
}

TEST_F(MenuButtons, APlayerWhoNeverEnablesTheStartButtonKeepsTheSchoolHint) {
    UI_FadeTutorialBegin& hints = Hints();
    // Hints() leaves all four parts active, so the classroom pair is switched off by hand.
    // Otherwise the check that it stays hidden could not pass.
    hints.PanelClassroom.Get()->SetActive(false);
    hints.HandClassroom.Get()->SetActive(false);
    hints.ShowTutorialSchool();
    // Gives the holder some frames in which it could wrongly hide the school hint or bring up the
    // other one.
    Frames(3);
    EXPECT_TRUE(On(hints.PanelSchool));
    EXPECT_FALSE(On(hints.PanelClassroom));
    EXPECT_FALSE(UI_FadeTutorialBegin::IsBeginTutorialClassroom());
}

TEST_F(MenuButtons, TheModeButtonTogglesSkySpritesAndTheStoredModeAndTwoPressesGoBack) {
    UI_ButtonMode& mode = Make<UI_ButtonMode>("Mode");
    mode.ButtonImage = &Part(mode.gameObject(), "Back").AddComponent<engine::Image>();
    mode.Icon = &Part(mode.gameObject(), "Icon").AddComponent<engine::Image>();
    // The three lists are parallel and indexed by the mode: entry 0 is the day look, entry 1 the
    // night look.
    mode.ModeMatList = {Named("day"), Named("night")};
    mode.SpriteList = {"btn_day", "btn_night"};
    mode.IconList = {"icon_sun", "icon_moon"};
    Frame();
    // Joins sky, button and icon into one string, so a press that changes just one or two of them
    // fails the comparison.
    auto look = [&] { return Sky(world) + " " + mode.ButtonImage.Get()->sprite + " " + mode.Icon.Get()->sprite; };
    EXPECT_EQ(look(), "day btn_day icon_sun") << "before the first press the mode is 0";
    // Each press moves to the other mode and stores it at once: 0 becomes 1, and the next press
    // makes it 0 again. No frame has to pass in between.
    mode.OnPointerDown(engine::PointerEvent{});
    EXPECT_EQ(look(), "night btn_night icon_moon");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("env_mode"), 1);
    mode.OnPointerDown(engine::PointerEvent{});
    EXPECT_EQ(look(), "day btn_day icon_sun");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("env_mode"), 0);
    Frame();
    // Both presses fall between the same two frames, yet each has its own click.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sfx_click", "sfx_click"}));
}

TEST_F(MenuButtons, AStoredModeWithoutListEntriesLeavesSkyAndSpritesAsTheSceneHasThem) {
    // Mode 7 lies outside the two-entry lists. The icon and its list are not set at all here, so
    // the widget has to cope with that as well.
    engine::PlayerPrefs::SetInt("env_mode", 7);
    engine::RenderService::Of(world).SetSky(Named("authored"));
    UI_ButtonMode& mode = Make<UI_ButtonMode>("Mode");
    mode.ButtonImage = &Part(mode.gameObject(), "Back").AddComponent<engine::Image>();
    mode.ButtonImage.Get()->sprite = "btn_authored";
    mode.ModeMatList = {Named("day"), Named("night")};
    mode.SpriteList = {"btn_day", "btn_night"};
    Frame();
    EXPECT_EQ(Sky(world), "authored");
    EXPECT_EQ(mode.ButtonImage.Get()->sprite, "btn_authored");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("env_mode"), 7) << "the stored value is not rewritten";
}

TEST_F(MenuButtons, TheFixedSkyIsTheMaterialOfItsType) {
    for (int type : {0, 1, 2, 6}) {
        // Puts a known sky back before each type, so a type that set nothing would show as
        // "authored" and not pass on the previous round's sky.
        engine::RenderService::Of(world).SetSky(Named("authored"));
        UI_Environment& env = Make<UI_Environment>("Environment");
        env.SkyBoxType = static_cast<GameEnum::SkyBoxType>(type);
        env.SunriseMat = Named("sunrise");
        env.NightMat = Named("night");
        env.LavaMat = Named("lava");
        env.Sky5 = Named("sky5");
        Frame();
        // The list is indexed by the type's number. Entries 3 to 5 are only there to put "sky5" at
        // index 6, as the loop does not visit those types.
        EXPECT_EQ(Sky(world), (std::vector<std::string>{"sunrise", "night", "lava", "", "", "", "sky5"}[type])) << type;
    }
}

TEST_F(MenuButtons, TheAdGuardShowsTheValueFaceWithinAFifthOfASecondOfAnAdBeingReady) {
    // Neither full-screen unit has an ad to give, so the guard's first check must find nothing
    // ready.
    StartAds(false);
    UI_ButtonWatchAdsCheck& guard = Make<UI_ButtonWatchAdsCheck>("Guard");
    engine::GameObject& value = Part(guard.gameObject(), "Value");
    engine::GameObject& loading = Part(guard.gameObject(), "Loading");
    loading.SetActive(false);
    guard.ValuePanel = &value;
    guard.LoadingPanel = &loading;
    // Six frames are 0.1 s, still before the first check at 0.2 s. The seven that follow make 13
    // frames, about 0.217 s, so that check has just run.
    Frames(6);
    EXPECT_TRUE(value.activeSelf()) << "the scene's state for the first 0.2 s";
    Frames(7);
    EXPECT_FALSE(value.activeSelf());
    EXPECT_TRUE(loading.activeSelf()) << "no ad ready";

    InterUnit().fill = true;  // the facade's reload check loads one within 6 s
    int frames = 0;
    // The limit of 420 frames is 7 s, a second more than the reload check needs. It keeps the test
    // from running forever, and the ASSERT below stops it if no ad has come.
    while (!ads->IsInterAvailable() && frames < 7 * 60) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(ads->IsInterAvailable());
    // Twelve frames are 0.2 s, one whole interval of the guard, so a check has fallen after the ad
    // became ready. The rewarded unit is still without a fill.
    Frames(12);
    EXPECT_TRUE(value.activeSelf()) << "an interstitial is enough";
    EXPECT_FALSE(loading.activeSelf());
}

TEST_F(MenuButtons, TheCaptureKeyShrinksAndTintsThenPutsBack) {
    UI_Marketing& capture = Make<UI_Marketing>("Capture");
    engine::GameObject& widget = Part(capture.gameObject(), "Widget");
    engine::Image& image = Part(capture.gameObject(), "Image").AddComponent<engine::Image>();
    // The second entry is an unset reference, which the widget has to pass over.
    capture.UiHideList = {&widget, {}};
    capture.UiFadeList = {&image};
    capture.ColorFade = {0.2f, 0.3f, 0.4f, 0.5f};
    engine::InputService& input = engine::InputService::Of(world);
    // The key is down for one frame and up for the next. Without the release, the second tap would
    // not be a new press.
    auto tap = [&] {
        input.SetKey(engine::Key::H, true);
        Frame();
        input.SetKey(engine::Key::H, false);
        Frame();
    };
    Frames(3);
    EXPECT_FALSE(capture.IsHidden()) << "nothing without the key";
    tap();
    // The widget is shrunk to a hundredth and not switched off, while the image takes the whole
    // fade colour including its alpha. The second tap brings back scale 1 and white.
    EXPECT_EQ(widget.transform().localScale(), glm::vec3(0.01f));
    EXPECT_EQ(image.color, glm::vec4(0.2f, 0.3f, 0.4f, 0.5f));
    tap();
    EXPECT_EQ(widget.transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(image.color, glm::vec4(1.0f));
}

// ---------------------------------------------------------------- figures

class MonsterFigures : public MenuTest {
protected:
    // One figure per type of `types`, inactive as a result screen keeps them, with an
    // animator that knows "Idle" and "Die" and an eye that is off.
    std::vector<MonsterSlot*> Figures(engine::GameObject& parent, std::vector<GameEnum::MonsterType> types, bool active) {
        // One controller is shared by all figures of a call. Its states carry only names, which is
        // enough because the tests read just the name of the current state.
        auto controller = std::make_shared<engine::AnimatorControllerData>();
        controller->name = "Figure";
        for (const char* state : {"Idle", "Die"}) {
            engine::AnimatorState s;
            s.name = state;
            controller->states.push_back(s);
        }
        std::vector<MonsterSlot*> figures;
        for (GameEnum::MonsterType type : types) {
            engine::GameObject& o = Part(parent, "Figure" + std::to_string(static_cast<int>(type)));
            o.AddComponent<engine::Animator>().SetController(engine::AnimatorController(controller));
            MonsterSlot& figure = o.AddComponent<MonsterSlot>();
            figure.Type = type;
            figure.Eye = &Part(o, "Eye");
            figure.Eye.Get()->SetActive(false);
            // Comes after the type and the eye are set. On the result screens the parent is
            // inactive as well, so no figure is enabled half built.
            o.SetActive(active);
            figures.push_back(&figure);
        }
        return figures;
    }
    // The eye object stands for the highlight: active means the figure is lit.
    static bool Lit(const MonsterSlot* f) { return f->Eye.Get()->activeSelf(); }
    static std::string State(const MonsterSlot* f) { return f->gameObject().GetComponent<engine::Animator>()->currentState(); }
};

TEST_F(MonsterFigures, AResultScreenShowsThePlayedMonsterOrTheHeroInHerobrineMode) {
    using T = GameEnum::MonsterType;
    struct Case {
        GameEnum::MonsterListShowType type;
        int monster;
        bool herobrine;
        // Counts within the list Creeper, Ghost, Steve that each case builds. There are three
        // figures, so 9 equals no index and every figure is expected to be off.
        std::size_t shown;  // index of the figure shown; 9 for none
        const char* state;
        bool lit;
    };
    // Monster 2 is the Ghost at index 1: a loss plays "Die" with the eye dark, a win "Idle" with
    // it lit. In Herobrine mode the same monster 2 gives way to Steve at index 2. Monster 7 has no
    // figure in the list, so nothing is shown.
    const Case cases[] = {
        {GameEnum::MonsterListShowType::Die, 2, false, 1, "Die", false},
        {GameEnum::MonsterListShowType::Win, 2, false, 1, "Idle", true},
        {GameEnum::MonsterListShowType::Win, 2, true, 2, "Idle", true},
        {GameEnum::MonsterListShowType::Die, 7, false, 9, "", false},
    };
    for (const Case& c : cases) {
        engine::GameObject& screen = world.CreateObject("Screen");
        // The screen stays inactive while it is put together, so the list is first enabled by
        // SetActive(true) below, with its type, its figures and the selection already in place.
        screen.SetActive(false);
        std::vector<MonsterSlot*> figures = Figures(screen, {T::Creeper, T::Ghost, T::Steve}, false);
        UI_MonsterListShow& list = screen.AddComponent<UI_MonsterListShow>();
        list.Type = c.type;
        for (MonsterSlot* f : figures) list.MonsterList.push_back(f);
        GameModels::CurrentMonsterIndex = c.monster;
        GameModels::IsHerobrine = c.herobrine;
        screen.SetActive(true);
        Frame();
        for (std::size_t i = 0; i < figures.size(); ++i) {
            EXPECT_EQ(figures[i]->gameObject().activeSelf(), i == c.shown) << c.monster << " " << i;
            if (i == c.shown) {
                EXPECT_EQ(State(figures[i]), c.state);
                EXPECT_EQ(Lit(figures[i]), c.lit);
            }
        }
        // Closes this case's screen before the next one is built in the same world.
        screen.SetActive(false);
    }
}

TEST_F(MonsterFigures, APressedClassroomFigureKeepsItsHighlightForTheSceneTimeOrUntilTheNextPress) {
    using T = GameEnum::MonsterType;
    UI_Monster& classroom = Make<UI_Monster>("Classroom");
    std::vector<MonsterSlot*> figures = Figures(classroom.gameObject(), {T::Creeper, T::Ghost}, true);
    for (MonsterSlot* f : figures) classroom.Slots.push_back(f);
    // An empty slot, which Show has to skip when it goes through the figures.
    classroom.Slots.push_back({});
    Frame();

    classroom.Show(T::Ghost);
    Seconds(30);
    EXPECT_TRUE(Lit(figures[1])) << "TimeShowEye 0: until the next press";
    classroom.Show(T::Creeper);
    EXPECT_FALSE(Lit(figures[1]));
    EXPECT_TRUE(Lit(figures[0]));
    // The old highlight is cleared even though no figure matches the new type.
    classroom.Show(T::Steve);  // no figure: every highlight off
    EXPECT_FALSE(Lit(figures[0]));

    // The time is changed after start-up, so it has to be read when Show is called.
    classroom.TimeShowEye = 2.0f;
    classroom.Show(T::Ghost);
    Seconds(1);
    classroom.Show(T::Ghost);
    Seconds(1.1);
    EXPECT_FALSE(Lit(figures[1])) << "the first press's delay still ends it";
}

} // namespace
} // namespace menu_test
