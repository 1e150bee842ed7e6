// The level map's buttons, pulse, presses and scroll, and the leaderboard's order, on the
// generated templates.

#include "ClassroomFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/GameModels.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/ui/classroom/LevelSlot.h"
#include "game/ui/classroom/PopupLeaderboard.h"
#include "game/ui/classroom/PopupMap.h"

namespace classroom_test {
namespace {

// Loading the template has to come first, because the map is then fetched through its static
// instance. All tests of the map work on this one popup.
class LevelMap : public ClassroomTest {
protected:
    LevelMap() {
        Load("ui/menu/PopupMap");
        map = PopupMap::Instance();
    }
    // Changes only the stored state: the counter is written and saved, then the current level is
    // set. The map on screen does not follow by itself, so a test calls Show() or Init()
    // afterwards to see the effect.
    static void Levels(int maxLevel, int current) {
        GameModels::GetData().MaxLevel = maxLevel;
        ZubSave::SaveZubConfig();
        GameModels::SetCurrentLevel(current);
    }
    // Levels count from 1 and the slots from 0, so level 1 is Slots[0] and level 50 is Slots[49].
    // Level 0 turns into a huge index, and at() throws for it instead of reading out of bounds.
    LevelSlot& Slot(int level) { return *map->Slots.at(static_cast<std::size_t>(level) - 1).Get(); }
    static std::string Name(int level) { return "LevelSlot." + std::to_string(level); }
    float ScrollX() const { return map->Scroll.Get()->horizontalNormalizedPosition(); }

    PopupMap* map = nullptr;
};

// One row of expectations. A level that is in neither list and lies below firstLocked is not
// checked: in {2, 4, {4}, {1, 2}, 5} that is level 3.
struct Faces {
    int maxLevel;
    int current;
    std::vector<int> currentLevels;  // current face and pulse
    std::vector<int> passLevels;     // open face and number
    int firstLocked;                 // this level and above: the lock, not playable
};

// The fixture already derives from a gtest Test, so only the parameter interface is mixed in here.
class LevelFaces : public LevelMap, public ::testing::WithParamInterface<Faces> {};

TEST_P(LevelFaces, OpenCurrentAndLockedAsTheCounterAndTheCurrentLevelSay) {
    const Faces& f = GetParam();
    Levels(f.maxLevel, f.current);
    map->Show();
    auto has = [](const std::vector<int>& list, int level) { return std::ranges::find(list, level) != list.end(); };
    for (int level = 1; level <= 50; ++level) {
        SCOPED_TRACE(level);
        const std::string name = Name(level);
        // The order of the branches matters: the current face wins over the open one, and the lock
        // is expected only of a level in neither list.
        if (has(f.currentLevels, level)) {
            EXPECT_EQ(SpriteOf(name), "level_current");
            EXPECT_TRUE(Slot(level).IsPlay());
        } else if (has(f.passLevels, level)) {
            EXPECT_EQ(SpriteOf(name), "level_pass");
            EXPECT_TRUE(Slot(level).IsPlay());
            EXPECT_EQ(TextOf(name + "/Number"), std::to_string(level));
        } else if (level >= f.firstLocked) {
            EXPECT_EQ(SpriteOf(name), "level_lock");
            EXPECT_FALSE(Slot(level).IsPlay());
            EXPECT_FALSE(Shown(name + "/Number")) << "a locked level keeps its number hidden";
        }
    }
}

// In {5, 3, {3}, {1, 2, 4, 5}, 6} the counter 5 opens levels 1 to 5, level 3 wears the current
// face and the locks begin at 6. A firstLocked of 51 lies past the loop's last level, so that row
// expects no lock.
INSTANTIATE_TEST_SUITE_P(Counters, LevelFaces,
                         ::testing::Values(Faces{1, 1, {1}, {}, 2}, Faces{5, 3, {3}, {1, 2, 4, 5}, 6},
                                           Faces{5, 5, {5}, {1, 2, 3, 4}, 6},
                                           // a current level above the counter opens too, its number left hidden
                                           Faces{2, 4, {4}, {1, 2}, 5}, Faces{50, 50, {50}, {1, 25, 49}, 51}));

TEST_F(LevelMap, OnlyTheCurrentButtonPulsesAndReopeningDoesNotStackThePulse) {
    Levels(5, 3);
    map->Show();
    Seconds(0.25);
    EXPECT_NEAR(Find(Name(3))->transform().localScale().x, 1.025f, 0.002f);
    EXPECT_FLOAT_EQ(Find(Name(2))->transform().localScale().x, 1.0f);
    Seconds(0.25);
    EXPECT_NEAR(Find(Name(3))->transform().localScale().x, 1.05f, 0.002f);
    map->Show();  // restarts from 1
    EXPECT_FLOAT_EQ(Find(Name(3))->transform().localScale().x, 1.0f);
    // Counted from the second Show(): 0.5 s up to 1.05, then 0.25 s of the way down, which is half
    // of it, 1.025. A pulse left over from the first opening would disturb this value.
    Seconds(0.75);
    EXPECT_NEAR(Find(Name(3))->transform().localScale().x, 1.025f, 0.002f) << "back on its way down, one pulse only";
}

TEST_F(LevelMap, AnOpenLevelStartsTheCurrentSelectionAsASchoolLevel) {
    Levels(5, 3);
    // Starts from another game type, so School can only come from the press.
    GameManager::GameType = GameEnum::GameType::ElderDragon;
    map->Show();
    Seconds(0.4);
    EXPECT_EQ(Click(Name(4)), engine::PointerResult::Done);
    EXPECT_EQ(GameManager::GameType, GameEnum::GameType::School);
    EXPECT_EQ(GameModels::GetCurrentLevel(), 4);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 5) << "the map never moves the counter";
    EXPECT_EQ(Loaded(), std::vector<std::string>{"LoadingScene"});
}

TEST_F(LevelMap, ALockedLevelPlaysTheClickAndStartsNothing) {
    Levels(1, 1);
    map->Show();
    Seconds(0.4);
    // The press on a locked button is still handled, hence Done and the click sound, but neither
    // the current level nor the scene changes.
    EXPECT_EQ(Click(Name(2)), engine::PointerResult::Done);
    EXPECT_EQ(GameModels::GetCurrentLevel(), 1);
    EXPECT_TRUE(Loaded().empty());
    EXPECT_EQ(Heard().back(), "sfx_click");
}

TEST_F(LevelMap, AnOpenButtonStaysOpenWhenTheCounterIsLowerAtTheNextOpening) {
    Levels(5, 5);
    map->Show();
    Levels(1, 1);
    map->Show();
    EXPECT_EQ(SpriteOf(Name(3)), "level_lock");
    EXPECT_TRUE(Slot(3).IsPlay()) << "as written, nothing clears it";
}

TEST_F(LevelMap, TheCurrentLevelIsScrolledToTheMiddleAFrameAfterOpening) {
    Levels(30, 30);
    map->Show();
    EXPECT_FLOAT_EQ(ScrollX(), 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(ScrollX(), 0.0f) << "the scroll waits 0.05 s";
    // Runs past the 0.05 s wait, so the scroll has been set by now.
    Seconds(0.1);
    Seconds(0.4);  // the popup's scale has settled, so screen rectangles are final
    const engine::Rect view = Find("PopupMap/Panel/Scroll")->GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Rect button = Find(Name(30))->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_GT(ScrollX(), 0.0f);
    // Compares the centres of the button and the view, within one unit. Level 30 of 50 is far
    // enough from both ends of the strip for its button to reach the middle.
    EXPECT_NEAR(button.x + button.width / 2, view.x + view.width / 2, 1.0f);
}

TEST_F(LevelMap, ACurrentLevelNamingNoButtonLeavesTheScrollAlone) {
    // The opening's own delayed scroll has to be over before the loop sets a position, or it could
    // overwrite it.
    map->Show();
    Seconds(0.4);
    // One below the first level, one past the last, and a negative value.
    for (int current : {0, 51, -3}) {
        SCOPED_TRACE(current);
        // 0.4 is neither end of the range, so a reset to the start or a jump to the end would both
        // be noticed.
        map->Scroll.Get()->SetHorizontalNormalizedPosition(0.4f);
        Levels(1, current);
        map->Init();
        // Longer than the 0.05 s the scroll waits, so a scroll that was wrongly started would have
        // happened by the check.
        Seconds(0.2);
        EXPECT_FLOAT_EQ(ScrollX(), 0.4f);
    }
}

class LeaderboardPopup : public ClassroomTest {
protected:
    LeaderboardPopup() {
        Load("ui/menu/PopupLeaderboard");
        board = PopupLeaderboard::Instance();
    }
    // Each row is monster id, points, time. The list is replaced and saved as a whole, and the
    // popup shows it only at the next Show().
    static void Rows(std::vector<Leaderboard> rows) {
        GameModels::GetData().Leaderboards = std::move(rows);
        ZubSave::SaveZubConfig();
    }
    // Reads the eight rows from rank 1 down as "name points". Inside this class the name hides the
    // fixture's Shown that takes an object name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (int rank = 1; rank <= 8; ++rank) {
            const std::string row = "LeaderSlot." + std::to_string(rank);
            lines.push_back(TextOf(row + "/Name") + " " + TextOf(row + "/Point"));
        }
        return lines;
    }
    PopupLeaderboard* board = nullptr;
};

// Zombie leads with 12. Three monsters have 10 points: Ghost and Wither with time 40 go before
// Elderman with 90, and Ghost precedes Wither because its row was saved first. Creeper and
// ZombiePig tie on both values, so the saved order decides there too. The sort therefore has to be
// stable.
TEST_F(LeaderboardPopup, RanksByPointsThenByTheShorterTimeThenByTheSavedOrder) {
    Rows({{0, 3, 50}, {1, 10, 90}, {2, 10, 40}, {3, 0, 0}, {4, 10, 40}, {5, 12, 300}, {6, 3, 50}, {7, 1, 5}});
    board->Show();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Zombie 12 POINTS", "Ghost 10 POINTS", "Wither 10 POINTS",
                                                 "Elderman 10 POINTS", "Creeper 3 POINTS", "ZombiePig 3 POINTS",
                                                 "Slime 1 POINTS", "Skeleton 0 POINTS"}));
    EXPECT_EQ(SpriteOf("LeaderSlot.1/Avatar"), "avatar_zombie");
    EXPECT_EQ(SpriteOf("LeaderSlot.8/Avatar"), "avatar_skeleton");
    EXPECT_EQ(GameModels::GetData().Leaderboards->front().MonsterId, 0) << "the saved rows keep their order";
}

TEST_F(LeaderboardPopup, FewerRowsLeaveTheLaterSlotsAndAnUnknownMonsterLeavesItsSlot) {
    board->Show();  // the first run's rows: every monster at 0, in table order
    EXPECT_EQ(Shown().back(), "Slime 0 POINTS");
    // Monster 42 ranks first with its 99 points but has no entry, so slot 1 keeps the Creeper text
    // of the previous opening. Zombie takes slot 2, and slots 3 to 8 have no row and keep their
    // old texts.
    Rows({{5, 7, 10}, {42, 99, 0}});
    board->Show();
    const std::vector<std::string> lines = Shown();
    EXPECT_EQ(lines[0], "Creeper 0 POINTS") << "the unknown monster's row leaves the first slot as it was";
    EXPECT_EQ(lines[1], "Zombie 7 POINTS");
    EXPECT_EQ(lines[7], "Slime 0 POINTS");
    // With no list at all Show() must neither fail nor touch a slot, so the lines are the same as
    // before.
    GameModels::GetData().Leaderboards.reset();  // a record without the list
    board->Show();
    EXPECT_EQ(Shown(), lines);
}

} // namespace
} // namespace classroom_test
