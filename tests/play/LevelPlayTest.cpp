// The level manager and the pass rules, in the shipped "GameScene".

#include "PlayFixture.h"

#include "game/data/ChooseLessonModels.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterModels.h"
#include "game/foundation/SoundManager.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/gameplay/flow/HerobrineContent.h"


namespace play {
namespace {

// Starts "GameScene" with a chosen lesson and monster. The choice travels in the static fields of
// GameModels, so it must be written before the scene starts.
class Level : public PlayTest {
protected:
    // The saved record as the splash leaves it, then the level with this selection.
    void Play(int lesson, int monster, bool herobrine = false) {
        ZubSave::Init();
        GameModels::CurrentLessonId = lesson;
        GameModels::CurrentMonsterIndex = monster;
        GameModels::IsHerobrine = herobrine;
        // A failed ASSERT returns from this helper only; the test that called Play still runs on
        // with its next line.
        ASSERT_TRUE(Start("GameScene")) << world->lastSceneError();
    }
    // Dereferences the singleton, so call it only after Play has brought the level up.
    GameManager& Manager() { return *GameManager::Instance(); }
};

// One selection and what it must produce. The herobrine flag changes the expected variant, while
// the lesson still follows the lesson and monster numbers.
struct ChoiceCase {
    const char* name;
    int lesson;
    int monster;
    bool herobrine;
    const char* variant;
    const char* lesson_;
};
// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }


class LevelChoice : public Level, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LevelChoice, TheVariantOfTheSelectionIsActiveAndItsMonstersLessonIsPlaced) {
    const ChoiceCase& c = GetParam();
    Play(c.lesson, c.monster, c.herobrine);
    // The whole list is compared, so a second variant left active fails as well as a wrong one.
    EXPECT_EQ(ActiveVariants(), Lines{c.variant});
    EXPECT_EQ(Lessons(), Lines{c.lesson_});
    EXPECT_EQ(world->time().targetFrameRate, 60);
}

// The first two cases differ only in the Herobrine flag, and the last two take the lowest and
// highest pair, 0 and 0 against 4 and 7. The names end up in the test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Selections, LevelChoice,
                         ::testing::Values(ChoiceCase{"Zombie", 2, 5, false, "Monster_Zombie", "Lesson_2_5"},
                                           ChoiceCase{"HerobrinePlaysTheMonstersVersion", 2, 5, true, "Monster_Steve", "Lesson_2_5"},
                                           ChoiceCase{"FirstPair", 0, 0, false, "Monster_Creeper", "Lesson_0_0"},
                                           ChoiceCase{"LastPair", 4, 7, false, "Monster_Slime", "Lesson_4_7"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level, TheLevelStartIsReportedWithLessonAndMonster) {
    Play(3, 6);
    Lines names;
    std::vector<engine::sdk::EventParameter> play;
    for (const auto& e : sdks->analytics.events()) {
        names.push_back(e.name);
        // The parameters are copied out while looping; if the event were sent twice, the last one
        // would be compared.
        if (e.name == "PlayLesson") play = e.parameters;
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "PlayLesson_3_6"), names.end());
    EXPECT_EQ(play, (std::vector<engine::sdk::EventParameter>{{"Play", std::string("Lesson_3_6")}}));
    // One more frame runs before the banner calls are read, and only the latest position counts.
    Frame();
    const auto banner = sdks->mediation.log().Calls("SetBannerPosition");
    ASSERT_FALSE(banner.empty());
    EXPECT_EQ(banner.back().args.back(), "top right");
}

TEST_F(Level, PlayTimeCountsWholeSecondsOfGameTime) {
    Play(1, 2);
    // The half second is dropped, not rounded up: 61.5 s of play reads as 61.
    Seconds(61.5);
    EXPECT_EQ(Manager().TotalTime(), 61);

    // A fresh launch makes the second count start from zero.
    Relaunch();
    Play(1, 2);
    Seconds(20);
    world->SetTimeScale(0);  // as while a native card is up
    Seconds(10);
    world->SetTimeScale(1);
    Seconds(31.5);
    // Only the running stretches count: 20 + 31.5 = 51.5 s, read as 51. Had the 10 s at time scale
    // 0 counted, it would read 61.
    EXPECT_EQ(Manager().TotalTime(), 51);
}

TEST_F(Level, TheLessonsMusicPlays) {
    Play(4, 1);
    EXPECT_TRUE(Quillon::SoundManager::Instance()->IsMusicPlay("mfx_zombie"));
}

TEST_F(Level, TheElderGateOpensTheElderDragonLevelAndTheMenuPutsTheSchoolBack) {
    // GameType is static and is set before the level starts. It replaces the lesson that 2 and 5
    // would choose, but the variant still follows monster 5.
    GameManager::GameType = GameEnum::GameType::ElderDragon;
    Play(2, 5);
    EXPECT_EQ(Lessons(), Lines{"Level_ElderDragon"});
    EXPECT_EQ(ActiveVariants(), Lines{"Monster_Zombie"});
    // The load takes effect in the next frame, and the menu must reset GameType, or the next level
    // would open as the Elder Dragon's.
    world->LoadScene("MenuScene");
    Frame();
    EXPECT_EQ(GameManager::GameType, GameEnum::GameType::School);
}

TEST_F(Level, AMissingLessonResourceIsNamedAndTheLevelRunsWithoutIt) {
    Play(6, 0);  // no sixth lesson
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no lesson resource \"lessons/Lesson_6_0\""));
    EXPECT_TRUE(Lessons().empty());
    Seconds(2);
    EXPECT_EQ(Manager().TotalTime(), 2);
}

// ---------------------------------------------------------------- pass rules

class Pass : public Level {
protected:
    // Plays (lesson, monster) with the progress pointer on (pointerLesson, pointerMonster).
    void PlayWithPointer(int lesson, int monster, int pointerLesson, int pointerMonster, bool herobrine = false) {
        Play(lesson, monster, herobrine);
        // The pointer is written after Play because Play runs ZubSave::Init first; it is then
        // saved so that the record agrees with memory.
        LessonModels::GetData().CurrentLessonId = pointerLesson;
        LessonModels::GetData().CurrentMonsterIndex = pointerMonster;
        ZubSave::SaveZubConfig();
    }
    // Adds up the passed lessons of all owners. A missing owner list, or an owner with no lesson
    // list, counts as zero.
    static int Passes() {
        int count = 0;
        if (const auto& owners = MonsterModels::GetData().Owners)
            for (const MonsterLesson& m : *owners) count += m.Lessons ? static_cast<int>(m.Lessons->size()) : 0;
        return count;
    }
    // Gives the lesson first and the monster second. The MonsterModels calls take them the other
    // way round: lesson 1 with monster 3 is IsLessonPassed(3, 1).
    static std::pair<int, int> Pointer() {
        return {LessonModels::GetData().CurrentLessonId, LessonModels::GetData().CurrentMonsterIndex};
    }
};

TEST_F(Pass, TheScorePopupRecordsThePointersPairOnce) {
    PlayWithPointer(1, 3, 1, 3);
    Seconds(42.2);
    HerobrineContent::Instance()->PopupScore(5);
    // Asserted rather than expected, because the record fetched next is dereferenced.
    ASSERT_TRUE(MonsterModels::IsLessonPassed(3, 1));
    const MonsterLessonPassed* pass = MonsterModels::GetMonsterLessonPassed(3, 1);
    EXPECT_EQ(pass->Point, 5);
    EXPECT_EQ(pass->Time, 42);
    // The pointer moves one monster on within the lesson, from (1, 3) to (1, 4).
    EXPECT_EQ(Pointer(), std::make_pair(1, 4));
    EXPECT_NE(SavedRecord().find(R"("LessonData":{"CurrentLessonId":1,"CurrentMonsterIndex":4})"), std::string::npos);
    HerobrineContent::Instance()->PopupScore(2);  // the pair is passed now
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(MonsterModels::GetMonsterLessonPassed(3, 1)->Point, 5);
    // The pointer now names (1, 4), which has no pass yet, and still nothing is recorded. What
    // blocks the second call is that the played pair (1, 3) is already passed.
    EXPECT_EQ(Pointer(), std::make_pair(1, 4));
}

TEST_F(Pass, TheScorePopupRecordsNothingInHerobrineModeOrForAPassedPair) {
    PlayWithPointer(1, 3, 1, 3, true);
    HerobrineContent::Instance()->PopupScore(5);
    EXPECT_EQ(Passes(), 0);
    EXPECT_EQ(Pointer(), std::make_pair(1, 3));

    // The same level goes on with the mode switched off, so from here only the existing pass can
    // stop a new record.
    GameModels::IsHerobrine = false;
    MonsterModels::LessonPass(3, 1, 2, 10);
    HerobrineContent::Instance()->PopupScore(5);
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(MonsterModels::GetMonsterLessonPassed(3, 1)->Point, 2);
    // LessonPass stores a record without moving the pointer, and the popup leaves the pointer
    // alone too.
    EXPECT_EQ(Pointer(), std::make_pair(1, 3));
}

TEST_F(Pass, ThePointersPairIsRecordedWhenAnotherPairWasPlayed) {
    PlayWithPointer(2, 5, 0, 1);
    HerobrineContent::Instance()->PopupScore(3);
    // The pointer held lesson 0 and monster 1, so that pair gets the pass and the played one,
    // lesson 2 with monster 5, gets none.
    EXPECT_TRUE(MonsterModels::IsLessonPassed(1, 0));
    EXPECT_FALSE(MonsterModels::IsLessonPassed(5, 2));
}

TEST_F(Pass, APaidPassInHerobrineModeGoesToTheMenuAndRecordsNothing) {
    PlayWithPointer(2, 5, 2, 5, true);
    HerobrineContent::Instance()->PopupDied_Passed();
    Frame();
    EXPECT_EQ(world->activeSceneName(), "MenuScene");
    EXPECT_EQ(Passes(), 0);
}

struct DiedCase {
    const char* name;
    bool passedBefore;
    int passes;       // records after the pass
    int point;        // the pair's grade after
};
void PrintTo(const DiedCase& c, std::ostream* out) { *out << c.name; }


class PaidPass : public Pass, public ::testing::WithParamInterface<DiedCase> {};

// A paid pass leaves the level with the lesson's next monster, recording grade 4 unless the
// pair was passed before; then the counters still move and the level still changes.
TEST_P(PaidPass, ThePaidPassPlaysTheLessonWithTheNextMonster) {
    const DiedCase& c = GetParam();
    // The lesson's chosen monster, the selected monster and its progress are kept apart, so all
    // three are set. The pass must then move the choice from 5 to 6 and the progress from 1 to 2.
    engine::PlayerPrefs::SetInt("ChooseLesson_Monster_2", 5);
    MonsterChooseModels::SelectedMonsterId = 5;
    MonsterChooseModels::SetMonsterLevelProgress(5, 1);
    PlayWithPointer(2, 5, 2, 5);
    // The earlier pass has grade 2, so a paid pass that overwrote it would show up as 4.
    if (c.passedBefore) MonsterModels::LessonPass(5, 2, 2, 30);
    HerobrineContent::Instance()->PopupDied_Passed();
    EXPECT_EQ(Passes(), c.passes);
    EXPECT_EQ(MonsterModels::GetMonsterLessonPassed(5, 2)->Point, c.point);
    EXPECT_EQ(ChooseLessonModels::GetMonsterIdForLesson(2), 6);
    EXPECT_EQ(MonsterChooseModels::GetMonsterLevelProgress(5), 2);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 6);
    Frame();
    EXPECT_EQ(world->activeSceneName(), "LoadingScene");
    // The new level is reached through the loading scene, and only there can the next monster's
    // variant and lesson be seen.
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    EXPECT_EQ(ActiveVariants(), Lines{"Monster_ZombiePig"});
    EXPECT_EQ(Lessons(), Lines{"Lesson_2_6"});
}

INSTANTIATE_TEST_SUITE_P(Died, PaidPass,
                         ::testing::Values(DiedCase{"UnpassedPairGetsGradeFour", false, 1, 4},
                                           DiedCase{"PassedPairGetsNoSecondRecordButStillMovesOn", true, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pass, NextStepsToTheFollowingPairAndWrapsToTheNextLesson) {
    // Monster 7 is the last of a lesson, so the step goes from (1, 7) to (2, 0) rather than to a
    // monster 8.
    PlayWithPointer(1, 7, 1, 7);
    HerobrineContent::Instance()->PopupWin_Next();
    EXPECT_EQ(GameModels::CurrentLessonId, 2);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 0);
    Frame();
    EXPECT_EQ(world->activeSceneName(), "LoadingScene");
}

// ---------------------------------------------------------------- bad content

class BadContent : public PlayTest {
protected:
    // Every test here changes the content before it calls Start, because the scenes are read from
    // it when they load.
    ContentCopy content;
};

// Test mode is never shipped: a test's own scene sets it, on the test's own store.
TEST_F(BadContent, TestModeWipesThePreferencesAndPlaysTheScenesOwnChoiceWithoutALessonResource) {
    content.Edit("scenes/GameScene.json", R"("IsTest": false)", R"("IsTest": true)");
    content.Edit("scenes/GameScene.json", R"("MonsterIndex": 0)", R"("MonsterIndex": 3)");
    content.Edit("scenes/GameScene.json", R"("LessonIndex": 0)", R"("LessonIndex": 1)");
    // The store is filled with a record and a choice that differ from a first run, so that the
    // wipe leaves a visible trace.
    engine::PlayerPrefs::SetString(ZubSave::Key, R"({"GameData":{"Money":900},"IsFirst":true,"IsSecond":true})");
    engine::PlayerPrefs::SetInt("ChooseLesson_Monster_4", 2);
    ASSERT_TRUE(Start("GameScene"));
    EXPECT_EQ(SavedRecord(), kFirstRunRecord);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ChooseLesson_Monster_4"));
    // Lesson 1 and monster 3 come from the edited scene, as this test never sets GameModels
    // itself.
    EXPECT_EQ(GameModels::CurrentLessonId, 1);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Lesson: 1"));
    EXPECT_EQ(ActiveVariants(), Lines{"Monster_Skeleton"});
    EXPECT_TRUE(Lessons().empty());
}

TEST_F(BadContent, AMenuWhoseChooserLostItsAnimatorIsRefusedByName) {
    content.Edit("scenes/MenuScene.json", R"("PopupBase": "chooseLessonAnimator")", R"("PopupBase": null)");
    ASSERT_TRUE(Start());
    // The refused menu never becomes the active scene, so the wait runs its full 11 s and reports
    // false.
    EXPECT_TRUE(RunUntilScene("MenuScene", 11) == false);
    EXPECT_EQ(world->activeSceneName(), "SplashScene") << "the splash stays; nothing crashes";
    EXPECT_NE(world->lastSceneError().find("scenes/MenuScene.json"), std::string::npos);
    EXPECT_NE(world->lastSceneError().find(R"(component "PopupChooseLesson", field "PopupBase": required)"), std::string::npos)
        << world->lastSceneError();
}

TEST_F(BadContent, AVariantListNamingNoVariantIsRefusedByName) {
    content.Edit("scenes/GameScene.json", R"("monster3")", R"("monster33")");
    // Here the broken scene is the one being started, so Start itself fails, and the error names
    // the list entry by its index.
    EXPECT_FALSE(Start("GameScene"));
    EXPECT_NE(world->lastSceneError().find(R"(field "MonsterList[3]": no object or component has the id "monster33")"),
              std::string::npos)
        << world->lastSceneError();
}

TEST_F(BadContent, AMissingLessonResourceIsNamedAndTheLevelStillRuns) {
    content.Remove("resources/lessons/Lesson_3_4.json");
    ZubSave::Init();
    // The selection is exactly the pair whose file was removed, so the level looks for it and
    // misses it.
    GameModels::CurrentLessonId = 3;
    GameModels::CurrentMonsterIndex = 4;
    ASSERT_TRUE(Start("GameScene"));
    Seconds(1.5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no lesson resource \"lessons/Lesson_3_4\""));
    EXPECT_EQ(GameManager::Instance()->TotalTime(), 1);
}

TEST_F(BadContent, ASplashWithoutItsNativeAdObjectWarnsAndGoesOn) {
    // Unlike the chooser's animator, this field may be absent: the scene loads and only a warning
    // is logged.
    content.Edit("scenes/SplashScene.json", R"("nativeAd": "nativeAd",)", "");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(RunUntilScene("MenuScene", 11));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SplashManager: no native-ad object is set"));
}

} // namespace
} // namespace play
