// The classroom, the hero replay map, the level map and the leaderboard, played on the
// shipped "MenuScene" from a fresh data folder with the player's presses.

#include "MenuPlay.h"

#include "engine/render/RenderComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/GameModels.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterModels.h"
#include "game/gameplay/flow/HerobrineContent.h"

#include <string>
#include <vector>

namespace play {
namespace {

// Plays the menu's classroom and map popups through named presses, then reads the result back from
// texts, sprites, cameras and loaded scenes. The fixture brings a new device to the menu and
// closes the chooser, which has to happen before the menu's own buttons are pressed. Taps let some
// time pass so that popups can settle, and a wait of 0 is used where the next step checks the
// immediate effect or times a scene change. The parameterised suite at the end compares whole
// popup trees with recorded dumps.
class MenuPlay : public MenuPlayTest {
protected:
    // A fresh device to the menu, with the lesson chooser that opens with it closed.
    void ToMenu() {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(RunUntilScene("MenuScene", 11));
        Seconds(0.5);
        ASSERT_EQ(Press("PopupChooseLesson/Panel/Close"), engine::PointerResult::Done);
        Frame();
    }
};

TEST_F(MenuPlay, APressedPupilSlidesInItsLessonRowsAndPlayOnThePointersRowStartsThatLesson) {
    ToMenu();
    EXPECT_EQ(DrawingCamera(), "Main Camera");
    // Press reports what the pointer met without demanding success, so it can show that the same
    // pupil which answers in the classroom is out of reach from the menu.
    EXPECT_EQ(Press("Pupil.Creeper"), engine::PointerResult::Blocked) << "the menu keeps the pupils to the classroom";
    Tap("ButtonOpenClassroom");
    EXPECT_EQ(Find("ButtonMap"), nullptr) << "the menu's buttons hide while the classroom is open";
    EXPECT_NE(Find("HeroPanel"), nullptr);
    EXPECT_EQ(Find("Board/TxtLesson")->GetComponent<engine::WorldText>()->text, "LESSON 1");
    EXPECT_EQ(Find("Board/TxtLessonTitle")->GetComponent<engine::WorldText>()->text, "Prison escape");

    Tap("Pupil.Creeper", 0.25);  // pressed where it stands in the yard
    EXPECT_EQ(DrawingCamera(), "ClassroomCamera.Creeper");
    EXPECT_EQ(Find("HeroPanel"), nullptr);
    // The panel is caught in mid-slide: after 0.25 s it must have left its start near -230 and not
    // yet reached 230. Another 0.3 s must bring it to rest exactly there.
    const float halfway = Find("SidePanel")->transform().localPosition().x;
    EXPECT_GT(halfway, -229.0f);
    EXPECT_LT(halfway, 230.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Find("SidePanel")->transform().localPosition().x, 230.0f);
    EXPECT_FLOAT_EQ(Find("SidePanel")->GetComponent<engine::RectTransform>()->WorldRect().x, 10.0f)
        << "on the screen, 10 from its left edge";
    EXPECT_EQ(TextOf("SidePanel/MonsterName"), "Creeper");
    EXPECT_EQ(TextOf("LessonRow.1/Grade/Point"), "/") << "the progress pointer's lesson";
    // Both halves matter: a later row has to show its lock and also offer no play button, since a
    // lock drawn over a working button would still start the lesson.
    for (int row = 2; row <= 5; ++row) {
        const std::string name = "LessonRow." + std::to_string(row);
        EXPECT_NE(Find(name + "/Lock"), nullptr) << name;
        EXPECT_EQ(Find(name + "/Play"), nullptr) << name;
    }

    Tap("LessonRow.1/Play", 0);
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    // Names in the content count from 0, so row 1, titled LESSON 1 on the board, loads Lesson_0_0.
    EXPECT_EQ(Lessons(), Lines{"Lesson_0_0"});
    EXPECT_EQ(ActiveVariants(), Lines{"Monster_Creeper"});
}

TEST_F(MenuPlay, AGradeShowsOnItsRowAndTheHeroButtonAndBackReturnToTheMenu) {
    ToMenu();
    // The pass names no monster: it applies to the lesson the progress pointer stands on, which on
    // a new device is Creeper's first. It is recorded before the classroom opens, so the rows are
    // read with the grade in place.
    LessonModels::MonsterPass(4, 30);  // a saved pass of Creeper, lesson 1: B; the pointer moves on to Elderman
    Tap("ButtonOpenClassroom");
    Tap("Pupil.Creeper");
    EXPECT_EQ(TextOf("LessonRow.1/Grade/Point"), "B");
    // A grade does not close the lesson; the passed row keeps its play button for another try.
    EXPECT_NE(Find("LessonRow.1/Play"), nullptr);
    Tap("ButtonSteve");
    EXPECT_EQ(DrawingCamera(), "ClassroomCamera.Steve");
    EXPECT_NE(Find("HeroPanel"), nullptr);
    EXPECT_EQ(Find("SidePanel"), nullptr);
    EXPECT_EQ(Find("ButtonSteve"), nullptr);

    // No time is given after the press, so a menu that came back only at the end of a closing
    // animation would fail the checks below.
    Tap("PopupClassroom/Panel/Back", 0);
    EXPECT_EQ(DrawingCamera(), "Main Camera");
    EXPECT_NE(Find("ButtonMap"), nullptr) << "the menu is back at once";
    EXPECT_EQ(Find("PopupClassroom/Panel"), nullptr);

    Tap("ButtonOpenClassroom");
    Tap("Pupil.Elderman");
    EXPECT_EQ(DrawingCamera(), "ClassroomCamera.Elderman");
    EXPECT_EQ(TextOf("LessonRow.1/Grade/Point"), "/") << "the pointer moved on to Elderman";
}

TEST_F(MenuPlay, TheHeroMapShowsTheNoticeOnALockedPairAndReplaysAPassedOneAsTheHero) {
    ToMenu();
    Tap("ButtonOpenClassroom");
    Tap("HeroPanel/HeroMap");
    ASSERT_NE(Find("HeroMapSlot.1.Creeper"), nullptr);
    EXPECT_EQ(SpriteOf("HeroMapSlot.1.Creeper"), "level_lock");
    // Heard keeps a running count that already includes the earlier taps, so the test compares
    // against the value just before the press.
    const int clicks = Heard("sfx_click");
    Tap("HeroMapSlot.1.Creeper");
    EXPECT_EQ(Heard("sfx_click"), clicks + 1);
    ExpectNotice("KEEP PLAYING Creeper TO UNLOCK!");
    Tap("PopupConfirm/Panel/Yes");
    // Yes on this notice merely dismisses it; the locked pair must not start a lesson.
    EXPECT_EQ(world->activeSceneName(), "MenuScene");

    // Creeper passes lesson 1 from the classroom's play row.
    Tap("PopupSteveMap/Panel/Close", 0.7);  // the overlay leaves after twice the popup's time
    Tap("Pupil.Creeper");
    Tap("LessonRow.1/Play", 0);
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    Seconds(1);
    PassThePointersLesson(5);
    world->LoadScene("MenuScene");
    ASSERT_TRUE(RunUntilScene("MenuScene", 1));
    Seconds(0.5);
    // Loading the menu again brings the lesson chooser back over it, so it has to be closed once
    // more before the classroom button can be reached.
    Tap("PopupChooseLesson/Panel/Close");

    Tap("ButtonOpenClassroom");
    Tap("HeroPanel/HeroMap");
    EXPECT_EQ(SpriteOf("HeroMapSlot.1.Creeper"), "level_pass");
    EXPECT_EQ(SpriteOf("HeroMapSlot.1.Elderman"), "level_lock");
    Tap("HeroMapSlot.1.Creeper", 0);
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    // The slot decides whose lesson is replayed, not who plays it: Creeper's Lesson_0_0 loads, but
    // the active variant is Monster_Steve.
    EXPECT_TRUE(GameModels::IsHerobrine);
    EXPECT_EQ(Lessons(), Lines{"Lesson_0_0"});
    EXPECT_EQ(ActiveVariants(), Lines{"Monster_Steve"});
}

TEST_F(MenuPlay, TheLevelMapOpensOnlyLevelOneAndALockedLevelShowsTheNotice) {
    ToMenu();
    Tap("ButtonMap");
    EXPECT_EQ(SpriteOf("LevelSlot.1"), "level_current");
    EXPECT_EQ(TextOf("LevelSlot.1/Number"), "1");
    for (int level : {2, 3, 50}) EXPECT_EQ(SpriteOf("LevelSlot." + std::to_string(level)), "level_lock") << level;
    EXPECT_EQ(Find("LevelSlot.2/Number"), nullptr);
    EXPECT_FLOAT_EQ(Find("PopupMap/Panel/Scroll")->GetComponent<engine::ScrollRect>()->horizontalNormalizedPosition(), 0.0f)
        << "level 1 centred as far as the scroll allows";

    const int clicks = Heard("sfx_click");
    Tap("LevelSlot.2");
    EXPECT_EQ(Heard("sfx_click"), clicks + 1);
    ExpectNotice("KEEP PLAYING TO UNLOCK!");
    Tap("PopupConfirm/Panel/Yes");

    Tap("LevelSlot.1", 0);
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    EXPECT_EQ(GameModels::GetCurrentLevel(), 1);
    EXPECT_EQ(Lessons(), Lines{"Lesson_0_0"}) << "the level number chooses no lesson";
}

TEST_F(MenuPlay, TheLevelMapScrollsALaterCurrentLevelToTheMiddle) {
    ToMenu();
    // The highest level reached and the current level are separate values. With both at 24 before
    // the map opens, slot 24 draws as current, 23 as passed and 25 as locked.
    GameModels::GetData().MaxLevel = 24;
    ZubSave::SaveZubConfig();
    GameModels::SetCurrentLevel(24);
    Tap("ButtonMap");
    const engine::Rect view = Find("PopupMap/Panel/Scroll")->GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Rect button = Find("LevelSlot.24")->GetComponent<engine::RectTransform>()->WorldRect();
    // Compares the two centres, x plus half the width, with a tolerance of one unit. Level 24 has
    // room to scroll on both sides, unlike level 1, which stops at the left end.
    EXPECT_NEAR(button.x + button.width / 2, view.x + view.width / 2, 1.0f);
    EXPECT_EQ(SpriteOf("LevelSlot.24"), "level_current");
    EXPECT_EQ(SpriteOf("LevelSlot.23"), "level_pass");
    EXPECT_EQ(SpriteOf("LevelSlot.25"), "level_lock");
    // A passed level stays playable, and choosing it moves the current level back from 24 to 22.
    Tap("LevelSlot.22", 0);
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    EXPECT_EQ(GameModels::GetCurrentLevel(), 22);
}

TEST_F(MenuPlay, TheLeaderboardRanksByPointsThenByTime) {
    ToMenu();
    // The arguments after the first are points and time. The 12 points must lead despite the
    // longest time, 300, which shows that points count first; the two entries of 10 points differ
    // in time, 80 against 45, and so test the tie.
    GameModels::AddLeaderboard(2, 10, 80);
    GameModels::AddLeaderboard(6, 10, 45);
    GameModels::AddLeaderboard(4, 12, 300);
    GameModels::AddLeaderboard(7, 3, 20);
    Tap("ButtonLeaderboard");
    Lines shown;
    // Eight rows are read although four results were added: monsters without a result are listed
    // too, with 0 points.
    for (int rank = 1; rank <= 8; ++rank) {
        const std::string row = "LeaderSlot." + std::to_string(rank);
        shown.push_back(TextOf(row + "/Name") + " " + TextOf(row + "/Point"));
    }
    EXPECT_EQ(shown, (Lines{"Wither 12 POINTS", "ZombiePig 10 POINTS", "Ghost 10 POINTS", "Slime 3 POINTS",
                            "Creeper 0 POINTS", "Elderman 0 POINTS", "Skeleton 0 POINTS", "Zombie 0 POINTS"}));
    EXPECT_EQ(SpriteOf("LeaderSlot.1/Avatar"), "avatar_wither");
    Tap("PopupLeaderboard/Panel/Close");
    EXPECT_EQ(Find("PopupLeaderboard/Panel"), nullptr);
}

// The interface tree of each popup as a new device first sees it, against its committed dump
// under tests/play/data/golden/classroom (MS_UPDATE_GOLDEN=1 records them again).
struct GoldenCase {
    // Serves both as the name of the dump and as the suffix of the test's name, so it must be
    // unique and, as GoogleTest requires, hold just letters, digits and underscores.
    const char* popup;
    std::vector<const char*> presses;  // from the menu, half a second apart
};

class ClassroomGolden : public MenuPlay, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(ClassroomGolden, APopupOnANewDeviceMatchesItsDump) {
    ToMenu();
    // The order counts, because a later press may need what an earlier one opened: Pupil.Creeper
    // is blocked until ButtonOpenClassroom has been pressed.
    for (const char* press : GetParam().presses) Tap(press);
    ExpectAsRecorded(GetParam().popup, "classroom");
}

INSTANTIATE_TEST_SUITE_P(Popups, ClassroomGolden,
                         ::testing::Values(GoldenCase{"PopupClassroom", {"ButtonOpenClassroom", "Pupil.Creeper"}},
                                           GoldenCase{"PopupSteveMap", {"ButtonOpenClassroom", "HeroPanel/HeroMap"}},
                                           GoldenCase{"PopupWiki", {"ButtonOpenClassroom", "HeroPanel/Wiki"}},
                                           GoldenCase{"PopupMap", {"ButtonMap"}},
                                           GoldenCase{"PopupLeaderboard", {"ButtonLeaderboard"}}),
                         [](const auto& info) { return std::string(info.param.popup); });

} // namespace
} // namespace play
