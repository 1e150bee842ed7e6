/*
 * Checks the progress side of the saved record: grades, money and boosters, leaderboard rows,
 * lesson passes and the level counter. Most tests put a starting value straight into the live
 * record, call one model function and compare the result. Several also parse the stored text, to
 * prove that the change was saved and not only made in memory. The two plain TEST cases cover pure
 * conversions and fixed tables, so they need no store or record.
 */
#include <climits>

#include "DataTest.h"
#include "game/data/Constants.h"
#include "game/data/LessonModels.h"
#include "game/data/LessonUtils.h"
#include "game/data/MonsterModels.h"

using engine::PlayerPrefs;

namespace {

using ProgressModelsTest = DataTest;

TEST(LessonUtils, GradePointsAndLetters) {
    struct Case {
        int lost, points;
    };
    // The first loss is free, then each one costs a point: 2 lost gives 4 and 5 lost gives 1.
    // Negative input gives 0 rather than the best grade, and INT_MIN guards against a subtraction
    // that would overflow.
    for (const Case& c : {Case{0, 5}, Case{1, 5}, Case{2, 4}, Case{3, 3}, Case{4, 2}, Case{5, 1}, Case{6, 0}, Case{-1, 0}, Case{INT_MIN, 0}}) {
        EXPECT_EQ(LessonUtils::CalPoint(c.lost), c.points) << c.lost;
    }
    struct Letter {
        int point;
        const char* letter;
    };
    // Points 0 to 5 are all that CalPoint gives for the inputs above; 6 and -1 lie just outside
    // that range.
    for (const Letter& c : {Letter{0, "F"}, Letter{1, "E"}, Letter{2, "D"}, Letter{3, "C"}, Letter{4, "B"}, Letter{5, "A"}, Letter{6, ""}, Letter{-1, ""}}) {
        EXPECT_EQ(LessonUtils::ConvertPointToString(c.point), c.letter) << c.point;
    }
}

TEST_F(ProgressModelsTest, CountersFloorAtZeroAndNeverWrap) {
    struct Case {
        const char* name;
        void (*change)(int);
        // Returns a reference into the live record, so the test can both set the starting value
        // and read the result through it.
        int& (*field)();
        int before, amount, after;
    };
    auto money = [](int amount) { GameModels::SetMoney(amount); };
    auto radar = [](int amount) { GameModels::SetRadar(amount); };
    auto speed = [](int amount) { GameModels::SetSpeed(amount); };
    auto moneyField = []() -> int& { return GameModels::GetData().Money; };
    auto radarField = []() -> int& { return GameModels::GetData().Radar; };
    auto speedField = []() -> int& { return GameModels::GetData().Speed; };
    // The setters take an amount to add, not a new balance: 300 with -500 would be -200 and is
    // floored at 0. The sums near INT_MAX and INT_MIN must be worked out without int overflow. A
    // balance already below zero, -40 with 10, is lifted to 0.
    const Case cases[] = {
        {"overspend leaves 0", money, moneyField, 300, -500, 0},
        {"income from 0", money, moneyField, 0, 1000, 1000},
        {"exact spend", money, moneyField, 500, -500, 0},
        {"income past the 32-bit range clamps", money, moneyField, INT_MAX - 10, 100, INT_MAX},
        {"the most negative spend", money, moneyField, 5, INT_MIN, 0},
        {"a damaged negative balance", money, moneyField, -40, 10, 0},
        {"booster use", radar, radarField, 1, -1, 0},
        {"booster use at 0", radar, radarField, 0, -1, 0},
        {"booster charge clamps", speed, speedField, INT_MAX, 1, INT_MAX},
        {"booster charge", speed, speedField, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written directly and therefore not saved, so only the call on the next line can bring it
        // into the stored text.
        c.field() = c.before;
        c.change(c.amount);
        EXPECT_EQ(c.field(), c.after);
        // Shows that every change saves, even one that alters nothing. In the clamped booster case
        // the value is INT_MAX before and after, yet the stored text must hold it.
        EXPECT_EQ(JsonUtils::ParserDataFromJsonString<ZubConfig>(Stored()).record->GameData, GameModels::GetData());
    }
    GameModels::GetData().Money = 300;
    EXPECT_TRUE(GameModels::IsEnoughMoney(300));
    EXPECT_FALSE(GameModels::IsEnoughMoney(301));
}

TEST_F(ProgressModelsTest, LeaderboardSumsPointsAndKeepsTheLongestTime) {
    struct Step {
        int monster, point, time;
        Leaderboard expected;
    };
    // Starts with a single row for monster 2, so both the update path and the added row can be
    // seen.
    Ensure(GameModels::GetData().Leaderboards) = {{2, 10, 120}};
    // Points add up while time keeps the larger value: 10 + 4 = 14 with 120 kept over 90, then 19
    // with 150. The last step would overflow as a plain int sum.
    const Step steps[] = {
        {2, 4, 90, {2, 14, 120}},
        {2, 5, 150, {2, 19, 150}},
        {6, 3, 40, {6, 3, 40}},                 // a monster without a row gets one
        {2, INT_MAX, 10, {2, INT_MAX, 150}},    // points clamp instead of wrapping
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.monster);
        GameModels::AddLeaderboard(s.monster, s.point, s.time);
        ASSERT_TRUE(GameModels::GetLeaderboard(s.monster));
        EXPECT_EQ(*GameModels::GetLeaderboard(s.monster), s.expected);
    }
    EXPECT_EQ(GameModels::GetData().Leaderboards->size(), 2u);
    EXPECT_EQ(GameModels::GetLeaderboard(7), nullptr);
}

TEST_F(ProgressModelsTest, MonsterPassRecordsThePointerPairAndMovesThePointer) {
    struct Case {
        LessonData before, after;
    };
    // The pair is lesson, then monster index. The index runs from 0 to 7; passing 7 starts the
    // next lesson at 0, except in lesson 4, which is the last and repeats.
    const Case cases[] = {
        {{0, 0}, {0, 1}},
        {{3, 5}, {3, 6}},
        {{0, 7}, {1, 0}},
        {{4, 7}, {4, 0}},
        {{4, 6}, {4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before.CurrentLessonId) + "/" + std::to_string(c.before.CurrentMonsterIndex));
        // Only the pointer is replaced, so passes from earlier cases stay in the record. The five
        // starting pairs all differ, so an older pass cannot satisfy the check below.
        LessonModels::GetData() = c.before;
        LessonModels::MonsterPass(3, 45);
        EXPECT_EQ(LessonModels::GetData(), c.after);
        // The pass belongs to the pair before the move. The arguments are monster first and lesson
        // second, the reverse of the pointer's field order.
        EXPECT_TRUE(MonsterModels::IsLessonPassed(c.before.CurrentMonsterIndex, c.before.CurrentLessonId));
        EXPECT_NE(Stored().find(R"("LessonData":{"CurrentLessonId":)" + std::to_string(c.after.CurrentLessonId) + R"(,"CurrentMonsterIndex":)" +
                                std::to_string(c.after.CurrentMonsterIndex) + "}"),
                  std::string::npos);
    }
}

TEST_F(ProgressModelsTest, LessonPassKeepsTheBestGradeAndTheLongestTime) {
    MonsterModels::LessonPass(4, 2, 3, 80);
    ASSERT_TRUE(MonsterModels::GetMonsterLesson(4));
    EXPECT_EQ(*MonsterModels::GetMonsterLesson(4), (MonsterLesson{4, std::vector<MonsterLessonPassed>{{2, 3, 80, true}}}));

    MonsterModels::LessonPass(4, 2, 1, 95);
    // Grade and time are kept separately, so the best grade and the longest time can come from
    // different attempts: 3 stays over 1 while 80 rises to 95.
    EXPECT_EQ(*MonsterModels::GetMonsterLessonPassed(4, 2), (MonsterLessonPassed{2, 3, 95, true}));
    MonsterModels::LessonPass(4, 2, 5, 10);
    EXPECT_EQ(*MonsterModels::GetMonsterLessonPassed(4, 2), (MonsterLessonPassed{2, 5, 95, true}));

    MonsterModels::LessonPass(4, 0, 2, 30);
    // A second lesson for monster 4 goes into its existing row, so there are two lessons but still
    // one owner.
    EXPECT_EQ(MonsterModels::GetMonsterLesson(4)->Lessons->size(), 2u);
    EXPECT_EQ(MonsterModels::GetData().Owners->size(), 1u);
    EXPECT_EQ(MonsterModels::GetMonsterLessonPassed(5, 2), nullptr);
    EXPECT_FALSE(MonsterModels::IsLessonPassed(4, 3));
}

TEST_F(ProgressModelsTest, LevelCounterRisesOnlyWhenItEqualsTheChosenLevel) {
    struct Case {
        const char* name;
        int maxLevel, currentLevel, after;
        bool saves;
    };
    // At the ceiling the counter stays at 50 but the record is still saved, unlike the case where
    // the levels differ.
    const Case cases[] = {
        {"differs: nothing", 1, 3, 1, false},
        {"equal: one up", 4, 4, 5, true},
        {"at the ceiling", 50, 50, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the stored record so that its presence afterwards shows whether this case saved.
        // The record in memory is not affected.
        PlayerPrefs::DeleteKey(ZubSave::Key);
        GameModels::GetData().MaxLevel = c.maxLevel;
        // Has to come before SetMaxLevel, which compares the counter with this level. It must not
        // save the record itself, or the first case would find the key.
        GameModels::SetCurrentLevel(c.currentLevel);
        GameModels::SetMaxLevel();
        EXPECT_EQ(GameModels::GetData().MaxLevel, c.after);
        EXPECT_EQ(PlayerPrefs::HasKey(ZubSave::Key), c.saves);
        EXPECT_EQ(GameModels::IsEndLevel(), c.after >= Constants::MaxLevel);
    }
}

TEST_F(ProgressModelsTest, SetUpRecordIsNotAtTheEndLevel) {
    ZubSave::Init();
    EXPECT_EQ(GameModels::GetData().MaxLevel, 1);
    EXPECT_FALSE(GameModels::IsEndLevel());
    EXPECT_FALSE(GameModels::GetData().IsPassElderDragon);
    GameModels::PassElderDragon();
    // Reads the flag from the stored text, since the live record alone would not show that it was
    // saved.
    EXPECT_TRUE(JsonUtils::ParserDataFromJsonString<ZubConfig>(Stored()).record->GameData->IsPassElderDragon);
}

TEST(ContentTables, LookUpsGiveTheRowOrNone) {
    ASSERT_TRUE(LessonModels::GetConfig(2));
    EXPECT_EQ(LessonModels::GetConfig(2)->Title, "Squid Game");
    EXPECT_EQ(LessonModels::GetConfig(5), nullptr);
    ASSERT_TRUE(MonsterModels::GetConfig(6));
    EXPECT_EQ(MonsterModels::GetConfig(6)->Name, "ZombiePig");
    EXPECT_EQ(MonsterModels::GetConfig(8), nullptr);
    EXPECT_EQ(MonsterModels::GetConfigByType(GameEnum::MonsterType::Slime)->Id, 7);
    // Steve is only an avatar: no monster row.
    EXPECT_EQ(MonsterModels::GetConfigByType(GameEnum::MonsterType::Steve), nullptr);
    EXPECT_EQ(MonsterModels::GetConfigByType(GameEnum::MonsterType::None), nullptr);
    // Position, id and enumeration number have to agree for every row. Inserting or reordering a
    // monster in only one of these places breaks the match.
    for (std::size_t i = 0; i < MonsterModels::DataList.size(); ++i) {
        EXPECT_EQ(MonsterModels::DataList[i].Id, static_cast<int>(i));
        EXPECT_EQ(static_cast<int>(MonsterModels::DataList[i].Type), static_cast<int>(i));
    }
}

} // namespace
