// The road from launch to a level, played on the shipped scenes.

#include "PlayFixture.h"

#include "engine/prefs/FilePrefsBackend.h"
#include "engine/ui/Image.h"
#include "game/data/ChooseLessonModels.h"
#include "game/foundation/SoundManager.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/flow/SplashManager.h"

namespace play {
namespace {


// Runs the game's first minutes headlessly: splash timeline, preferences, menu and the press that
// loads a level. Tests start the shipped scenes with Start, step frames to a moment on the run's
// clock, then read scene objects, stored preferences and the ad log. The Launch helpers serve the
// splash tests, first and second launch alike, while the menu tests begin where the splash ends.
// Whatever a launch reads, such as edited scene content, seeded preferences or the ad fill, has to
// be set before Start.
class Launch : public PlayTest {
protected:
    float BarFill() const { return Find("LoadingBar")->GetComponent<engine::Image>()->fillAmount(); }
    // Steps to a real time since the launch.
    void RunTo(double seconds) {
        while (Now() + 1e-9 < seconds && world->activeSceneName() == "SplashScene") Frame();
    }
};

TEST_F(Launch, AFirstLaunchFillsTheBarAsTheTimelineSaysAndOpensTheMenuAtTenSeconds) {
    ASSERT_TRUE(Start());
    // 2 s of waits, 0 to 0.5 over 5 s, no hold on a first launch, 0.5 to 1 over 3 s.
    const struct {
        double at;
        float fill;
    } samples[] = {{1.0, 0.0f}, {2.0, 0.0f}, {3.0, 0.1f}, {4.5, 0.25f}, {7.0, 0.5f}, {8.5, 0.75f}, {9.7, 0.95f}};
    // For example, 4.5 s is 2.5 s into the first fill, so 0.5 * 2.5 / 5 = 0.25, and 8.5 s is 1.5 s
    // into the second, so 0.5 + 0.5 * 1.5 / 3 = 0.75.
    for (const auto& s : samples) {
        RunTo(s.at);
        SCOPED_TRACE(s.at);
        // This has to be fatal: BarFill dereferences the found bar without a check, and the bar
        // belongs to the splash.
        ASSERT_EQ(world->activeSceneName(), "SplashScene");
        EXPECT_NEAR(BarFill(), s.fill, 0.011f);
    }
    ASSERT_TRUE(RunUntilScene("MenuScene", 1.0));
    EXPECT_NEAR(Now(), 10.0, 0.1);
    EXPECT_EQ(ScenesLoaded(), (Lines{"SplashScene", "MenuScene"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashManager::AppOpenLaunchCountKey), 1);
    EXPECT_EQ(SavedRecord(), kFirstRunRecord) << "the new player's record, byte for byte";
    EXPECT_FALSE(sdks->mobileAds.log().CountCalls("AppOpenAd.Show")) << "a first launch never holds for an ad";
}

TEST_F(Launch, AFirstLaunchLeavesTheNewPlayersRecordInTheDataFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ms-play-first-launch";
    // Files left by an interrupted run would turn this into a later launch, so the folder is
    // emptied first.
    std::filesystem::remove_all(folder);
    // Each call makes a new store over the same folder, so nothing held in memory by an earlier
    // one is carried along. Backend errors become test failures.
    auto fileStore = [&] {
        return std::make_shared<engine::PreferenceStore>(std::make_unique<engine::FilePrefsBackend>(
            folder.string(), [](const std::string& error) { ADD_FAILURE() << error; }));
    };
    // Installed before Start, so that the launch itself reads and writes through the folder.
    engine::PlayerPrefs::Install(fileStore());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntilScene("MenuScene", 11));
    engine::PlayerPrefs::Install(fileStore());  // what a new process reads from the folder
    EXPECT_EQ(SavedRecord(), kFirstRunRecord);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashManager::AppOpenLaunchCountKey), 1);
    // The fixture's own store goes back in before the folder is deleted, so the installed store is
    // not one whose files are gone.
    engine::PlayerPrefs::Install(store);
    std::filesystem::remove_all(folder);
}

TEST_F(Launch, TheNativeAdObjectComesOnAfterOneAndAHalfSecondsAndOutlivesTheSplash) {
    ASSERT_TRUE(Start());
    engine::GameObject* nativeAd = Find("NativeAdHolder");
    ASSERT_NE(nativeAd, nullptr);
    // The two steps bracket the switch at 1.5 s: 1.45 s is just before it and 1.55 s just after.
    // The holder is there from the start; a null result for the child is read as "switched off".
    Seconds(1.45);
    EXPECT_EQ(Find("NativeAd"), nullptr) << "still off";
    Seconds(0.1);
    EXPECT_NE(Find("NativeAd"), nullptr);
    ASSERT_TRUE(RunUntilScene("MenuScene", 10));
    // The lookup goes through the holder's path, so the ad must still be its child in the menu,
    // not merely exist somewhere.
    EXPECT_NE(Find("NativeAdHolder/NativeAd"), nullptr) << "kept across the scene change";
}

TEST_F(Launch, ADurationOfZeroJumpsThatFillToItsEnd) {
    ContentCopy content;
    // With the first fill gone, the timeline is 2 s of waits, a jump to one half and 3 s of the
    // last fill, which puts the menu at 5 s instead of 10.
    content.Edit("scenes/SplashScene.json", R"("initialLoadDuration": 5)", R"("initialLoadDuration": 0)");
    ASSERT_TRUE(Start());
    RunTo(1.9);
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);
    RunTo(2.5);  // at one half at once, then half a second of the last fill
    EXPECT_NEAR(BarFill(), 0.5f + 0.5f * 0.5f / 3.0f, 0.011f);
    ASSERT_TRUE(RunUntilScene("MenuScene", 4));
    EXPECT_NEAR(Now(), 5.0, 0.1);
}

TEST_F(Launch, TestModeWipesEveryPreferenceSoEachStartIsAFirstLaunch) {
    ContentCopy content;
    content.Edit("scenes/SplashScene.json", R"("isTest": false)", R"("isTest": true)");
    // Traces of an earlier player. If they survived, the launch counter would go from 4 to 5 and
    // the splash could hold for an ad; after the wipe it ends at 1 with the menu at 10 s.
    engine::PlayerPrefs::SetInt(SplashManager::AppOpenLaunchCountKey, 4);
    engine::PlayerPrefs::SetString(ZubSave::Key, R"({"GameData":{"Money":900},"IsFirst":true,"IsSecond":true})");
    engine::PlayerPrefs::SetInt("ChooseLesson_Monster_1", 3);
    ASSERT_TRUE(Start());
    // Checked straight after Start, so the wipe and the writing of the new record must both be
    // done by then, before the splash has run its course.
    EXPECT_EQ(SavedRecord(), kFirstRunRecord);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ChooseLesson_Monster_1"));
    ASSERT_TRUE(RunUntilScene("MenuScene", 11));
    EXPECT_NEAR(Now(), 10.0, 0.1) << "no hold";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashManager::AppOpenLaunchCountKey), 1);
}

struct SecondLaunchCase {
    const char* name;
    // Whether the ad units have an ad to give.
    bool adFills;
    double menuAt;        // real seconds since the second launch
    // Whether an ad card is expected on screen during the splash.
    bool cardSeen;
};
// GoogleTest picks this up to print the parameter by name; without it a failure would show the
// struct as raw bytes.
void PrintTo(const SecondLaunchCase& c, std::ostream* out) { *out << c.name; }


class SecondLaunch : public Launch, public ::testing::WithParamInterface<SecondLaunchCase> {};

// Plays a complete first launch, relaunches on the same preferences, then watches the second
// splash frame by frame. The counter ending at 2 shows that the second start built on the first.
TEST_P(SecondLaunch, TheSplashHoldsAtOneHalfForTheAppOpenAd) {
    const SecondLaunchCase& c = GetParam();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntilScene("MenuScene", 11));
    Relaunch();
    // Set before Start, so ad requests made during the launch already meet this setting.
    sdks->mobileAds.units().defaults().fill = c.adFills;
    ASSERT_TRUE(Start());
    RunTo(7.0);
    EXPECT_NEAR(BarFill(), 0.5f, 0.011f);
    bool cardSeen = false;
    // Holds the lowest fill seen with the card up. It starts at a full bar, so the first such
    // frame replaces it.
    float heldFill = 1.0f;
    // Stepped by hand because the card has to be looked for after each frame. Nothing is pressed
    // here, so the card must go away without a tap for the menu to arrive.
    while (world->activeSceneName() == "SplashScene" && Now() < 30) {
        Frame();
        if (sdks->screen().card()) {
            cardSeen = true;
            heldFill = std::min(heldFill, BarFill());
        }
    }
    EXPECT_EQ(cardSeen, c.cardSeen);
    if (c.cardSeen) {
        EXPECT_FLOAT_EQ(heldFill, 0.5f) << "the bar waits at one half while the card is up";
        EXPECT_EQ(sdks->mobileAds.log().CountCalls("AppOpenAd.Show"), 1u);
        EXPECT_FALSE(sdks->screen().card()) << "the card closed before the menu";
    }
    EXPECT_EQ(world->activeSceneName(), "MenuScene");
    EXPECT_NEAR(Now(), c.menuAt, 0.15);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashManager::AppOpenLaunchCountKey), 2);
}

// Without an ad the sum is 2 + 5 + 5 + 3 = 15 s: waits, first fill, hold and last fill. The case
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Splash, SecondLaunch,
                         ::testing::Values(
                             // The card pauses the game while it is up: no frame runs, so the
                             // run's clock stands still and the menu comes 3 s after the close.
                             SecondLaunchCase{"AnAdShowsAndCloses", true, 10.05, true},
                             // No ad ever: 5 s of real time at one half.
                             SecondLaunchCase{"NoAdHoldsFiveSeconds", false, 15.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Brings each test to the menu from a fresh launch. The work is done in the constructor, where
// GoogleTest's fatal ASSERT macros cannot be used, so a failed start is reported but the test body
// still runs.
class Menu : public PlayTest {
protected:
    Menu() {
        EXPECT_TRUE(Start());
        EXPECT_TRUE(RunUntilScene("MenuScene", 11));
        Frames(2);
    }
    // Relies on Find giving null for a panel that is switched off.
    bool PanelShown() const { return Find("PopupChooseLesson/Panel") != nullptr; }
};

TEST_F(Menu, OpensWithTheLessonChooserWhichClosesAtOnceAndComesBackAnimated) {
    EXPECT_TRUE(PanelShown());
    EXPECT_NE(Dump().find("LessonSlot.2 rect="), std::string::npos);
    EXPECT_EQ(Press("PopupChooseLesson/Panel/Close"), engine::PointerResult::Done);
    // Read right after the press, with no time stepped in between, so a closing animation would
    // still show the panel here.
    EXPECT_FALSE(PanelShown()) << "closed without animation";
    EXPECT_EQ(Press("ButtonClassroom"), engine::PointerResult::Done);
    ASSERT_TRUE(PanelShown());
    EXPECT_LT(Find("PopupChooseLesson/Panel")->transform().localScale().x, 0.5f) << "it grows in";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Find("PopupChooseLesson/Panel")->transform().localScale().x, 1.0f);
    EXPECT_EQ(world->activeSceneName(), "MenuScene");
}

TEST_F(Menu, PlaysTheMenuMusicAndPutsTheBannerAtTheBottom) {
    auto* sound = Quillon::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsMusicPlay("mfx_menu_1"));
    const auto calls = sdks->mediation.log().Calls("SetBannerPosition");
    ASSERT_FALSE(calls.empty());
    // The last call decides where the banner ends up, and the position is its last argument.
    EXPECT_EQ(calls.back().args.back(), "bottom centre");
    // The loop alone would pass with no banner on screen; the flag makes at least one necessary.
    bool banner = false;
    for (const engine::sdk::BoxView& box : sdks->screen().boxes())
        if (box.kind == engine::sdk::BoxKind::Banner) {
            banner = true;
            EXPECT_EQ(box.position, engine::sdk::AdViewPosition::BottomCenter);
        }
    EXPECT_TRUE(banner);
}

TEST_F(Menu, TheChoosersOverlayCoversTheMenuUntilItIsClosed) {
    EXPECT_EQ(Press("ButtonMap"), engine::PointerResult::Blocked) << "the chooser's overlay covers the menu";
    EXPECT_EQ(Press("PopupChooseLesson/Panel/Close"), engine::PointerResult::Done);
    EXPECT_EQ(Press("ButtonMap"), engine::PointerResult::Done);
    EXPECT_NE(Find("PopupMap/Panel"), nullptr);
    // A few more frames show that the map popup opens over the menu and does not lead to another
    // scene.
    Frames(10);
    EXPECT_EQ(world->activeSceneName(), "MenuScene");
}

// The static flag survives a scene load, which is how one scene can ask the next for the popup.
// The menu clears it on answering, so a second load finds nothing to show.
TEST_F(Menu, ARequestForTheSkinPopupIsAnsweredOnTheNextArrivalOnly) {
    const auto skinsShown = [&] { return Find("PopupSkin/Panel") != nullptr; };
    GameContext::IsOpenSkin = true;  // the pause popup's market button
    world->LoadScene("MenuScene");
    Frame();
    EXPECT_TRUE(skinsShown());
    EXPECT_FALSE(GameContext::IsOpenSkin);
    world->LoadScene("MenuScene");
    Frames(2);
    EXPECT_FALSE(skinsShown());
}

struct SlotCase {
    const char* name;
    // A value of -1 leaves the preference unset, which is different from storing 0.
    int rotation;       // the lesson's stored next monster, -1 for none
    bool herobrine;
    // The one monster object that must be active in the level.
    const char* variant;
    // Name of the level root, built as lesson then monster: lesson 2 with monster 5 is
    // "Lesson_2_5".
    const char* lesson;
};
void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.name; }


class LessonSlot : public PlayTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(LessonSlot, PressingLessonTwoLoadsTheLevelThroughTheLoadingScene) {
    const SlotCase& c = GetParam();
    // Stored before Start, as a previous session would have left it.
    if (c.rotation >= 0) engine::PlayerPrefs::SetInt("ChooseLesson_Monster_2", c.rotation);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntilScene("MenuScene", 11));
    Frames(2);
    // Set once the menu is up and before the press, so the level is loaded with it. It changes the
    // pupil to "Monster_Steve" while the level root still follows the stored rotation.
    GameModels::IsHerobrine = c.herobrine;  // as a Herobrine level left it
    ASSERT_EQ(Press("LessonSlot.2"), engine::PointerResult::Done);
    Frame();
    EXPECT_EQ(world->activeSceneName(), "LoadingScene");
    // Taken on the first frame in "LoadingScene", so the 2 s below measure that scene alone.
    const double loadingAt = Now();
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    EXPECT_NEAR(Now() - loadingAt, 2.0, 0.05);
    EXPECT_EQ(ScenesLoaded(), (Lines{"SplashScene", "MenuScene", "LoadingScene", "GameScene"}));

    // Comparing whole lists also fails if a second variant is left active beside the right one.
    EXPECT_EQ(ActiveVariants(), Lines{c.variant}) << "exactly the chosen pupil";
    EXPECT_EQ(Lessons(), Lines{c.lesson});
    EXPECT_TRUE(Quillon::SoundManager::Instance()->IsMusicPlay("mfx_squid_game"));
}

INSTANTIATE_TEST_SUITE_P(Menu, LessonSlot,
                         ::testing::Values(SlotCase{"NeverWonPlaysTheCreeper", -1, false, "Monster_Creeper", "Lesson_2_0"},
                                           SlotCase{"TheRotationPicksTheZombie", 5, false, "Monster_Zombie", "Lesson_2_5"},
                                           SlotCase{"HerobrineModeStays", 5, true, "Monster_Steve", "Lesson_2_5"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace play
