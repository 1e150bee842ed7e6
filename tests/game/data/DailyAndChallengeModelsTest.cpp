/*
 * Checks the daily reward calendar and the three challenges that pay out a skin. The calendar
 * tests move or set DayIndex and ask which day can be claimed. The challenge tests feed progress
 * into the update functions, then check the stored totals, the lists of passed levels and the
 * claim conditions. Both work on the one record in memory, so steps within a test build on each
 * other.
 */
#include <climits>

#include "DataTest.h"
#include "game/data/ChallengeModels.h"
#include "game/data/DailyRewardModels.h"
#include "game/data/SkinModels.h"

namespace {

using DailyRewardTest = DataTest;
using ChallengeTest = DataTest;

TEST_F(DailyRewardTest, OnlyTheCurrentDayCanBeClaimed) {
    // A new record starts at day index 0, so not even day 1 is open until NextDay has run once.
    EXPECT_FALSE(DailyRewardModels::IsCanClaim(1));
    DailyRewardModels::NextDay();
    EXPECT_TRUE(DailyRewardModels::IsCanClaim(1));

    DailyRewardModels::GetData().DayIndex = 3;
    EXPECT_TRUE(DailyRewardModels::IsCanClaim(3));
    EXPECT_FALSE(DailyRewardModels::IsCanClaim(2)); // a missed day stays missed
    EXPECT_FALSE(DailyRewardModels::IsClaimed(2));

    DailyRewardModels::Claim(3);
    EXPECT_FALSE(DailyRewardModels::IsCanClaim(3));
    EXPECT_TRUE(DailyRewardModels::IsClaimed(3));
    DailyRewardModels::Claim(3);
    // The second claim of day 3 adds no second row.
    EXPECT_EQ(DailyRewardModels::GetData().Owners->size(), 1u);
}

TEST_F(DailyRewardTest, CalendarAdvancesOneDayAtATimeUpToEight) {
    struct Case {
        int before, after;
        bool ended;
    };
    // The index stops at 8. INT_MAX covers a damaged record: adding 1 before checking the limit
    // would overflow, so the limit has to be applied first.
    for (const Case& c : {Case{0, 1, false}, Case{7, 8, true}, Case{8, 8, true}, Case{INT_MAX, 8, true}}) {
        SCOPED_TRACE(c.before);
        DailyRewardModels::GetData().DayIndex = c.before;
        DailyRewardModels::NextDay();
        EXPECT_EQ(DailyRewardModels::GetData().DayIndex, c.after);
        EXPECT_EQ(DailyRewardModels::IsEndDailyReward(), c.ended);
    }
    DailyRewardModels::Claim(8);
    // The loop above leaves the index at 8. Days 1 to 7 are not the current day and day 8 has just
    // been claimed, so nothing is left to claim.
    for (int day = 1; day <= 8; ++day) EXPECT_FALSE(DailyRewardModels::IsCanClaim(day)) << day;
    EXPECT_EQ(DailyRewardModels::GetConfig(6)->Gold, 9000);
    EXPECT_EQ(DailyRewardModels::GetConfig(9), nullptr);
}

TEST_F(ChallengeTest, PlayTimeFollowsTheGivenValueUntilItReachesTheGoal) {
    struct Step {
        int stored, given, after;
    };
    // 599 still follows the given value, while 600 is enough for the claim further down, which
    // puts the goal at 600. Once the stored time is there, a smaller value such as 50 no longer
    // pulls it down.
    const Step steps[] = {
        {300, 700, 700}, // past the goal: kept from now on
        {700, 50, 700},
        {300, 120, 120}, // below the goal: follows down as well
        {599, 600, 600},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.stored);
        ChallengeOwnerOne& owner = *ChallengeModels::GetData().OwnerOne;
        owner.TotalTime = s.stored;
        // Level 0 stands for no passed level, so the list stays empty while the time changes.
        ChallengeModels::UpdateChallengeOne(s.given, 0);
        EXPECT_EQ(ChallengeModels::GetData().OwnerOne->TotalTime, s.after);
        EXPECT_TRUE(ChallengeModels::GetData().OwnerOne->LevelPassList->empty());
    }
    // The time goal alone is not enough: no flow reports passed levels.
    EXPECT_FALSE(ChallengeModels::IsCanClaimChallengeOne());
    for (int level : {1, 2, 3, 4, 5, 5}) ChallengeModels::UpdateChallengeOne(600, level);
    // Level 5 is reported twice but listed once, giving five entries from six calls.
    EXPECT_EQ(ChallengeModels::GetData().OwnerOne->LevelPassList->size(), 5u);
    EXPECT_TRUE(ChallengeModels::IsCanClaimChallengeOne());
}

TEST_F(ChallengeTest, LevelsCountOnceAndLevelZeroNotAtAll) {
    ChallengeModels::UpdateChallengeThree(4);
    ChallengeModels::UpdateChallengeThree(4);
    ChallengeModels::UpdateChallengeThree(0);
    EXPECT_EQ(ChallengeModels::GetData().OwnerThree->TotalLevel, 1);
    EXPECT_EQ(*ChallengeModels::GetData().OwnerThree->LevelPassList, std::vector<int>{4});

    ChallengeModels::UpdateChallengeTwo(12, 3);
    ChallengeModels::UpdateChallengeTwo(12, 3);
    ChallengeModels::UpdateChallengeTwo(12, 0);
    // Three calls with 12 leave 12 and not 36: the argument is a total, not an amount to add. That
    // is also why INT_MAX can be passed below without overflowing.
    EXPECT_EQ(ChallengeModels::GetData().OwnerTwo->TotalChest, 12);
    EXPECT_FALSE(ChallengeModels::IsCanClaimChallengeTwo());
    ChallengeModels::UpdateChallengeTwo(INT_MAX, 8);
    EXPECT_EQ(ChallengeModels::GetData().OwnerTwo->TotalChest, INT_MAX);
    EXPECT_TRUE(ChallengeModels::IsCanClaimChallengeTwo());
}

TEST_F(ChallengeTest, ClaimsGrantTheirSkinAndFreezeTheChallenge) {
    struct Case {
        void (*claim)();
        int skin;
        bool (*claimed)();
        void (*update)();
    };
    const Case cases[] = {
        {ChallengeModels::ClaimChallengeOne, 12, [] { return ChallengeModels::GetData().OwnerOne->IsClaim; },
         [] { ChallengeModels::UpdateChallengeOne(10, 9); }},
        {ChallengeModels::ClaimChallengeTwo, 13, [] { return ChallengeModels::GetData().OwnerTwo->IsClaim; },
         [] { ChallengeModels::UpdateChallengeTwo(10, 9); }},
        {ChallengeModels::ClaimChallengeThree, 17, [] { return ChallengeModels::GetData().OwnerThree->IsClaim; },
         [] { ChallengeModels::UpdateChallengeThree(9); }},
    };
    ZubSave::Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        // The claim functions do not check progress themselves: these succeed on a fresh record.
        // Callers have to ask IsCanClaim first.
        c.claim();
        EXPECT_TRUE(SkinModels::IsBuy(c.skin));
        EXPECT_EQ(SkinModels::GetData().EquipId, c.skin);
        EXPECT_TRUE(c.claimed());
        // The text is taken after the claim, so the comparison below sees only what the update
        // does. A time, chest count or level 9 that got through would change it.
        const std::string stored = Stored();
        c.update();
        EXPECT_EQ(Stored(), stored);
    }
}

} // namespace
