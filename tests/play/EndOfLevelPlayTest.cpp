/*
 * Plays the end of a level on a generated road and checks what each popup shows, saves and opens
 * next. Finishing starts a two-second interlude, after which either the score card or, for some
 * monsters, a skin offer opens; hiding the offer leads to the card, and hiding the card leads to
 * the win popup, which credits the gold. Begin must run first, since it enters the scene and
 * records the money that later sums are measured from. Ad settings other than the load delay are
 * changed before Begin. Time moves only through the Seconds and RunUntilScene calls, so many
 * checks sit just before and just after a deadline.
 */
#include "RoadPlay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ChooseLessonModels.h"
#include "game/data/GameSave.h"
#include "game/data/MonsterChooseModels.h"
#include "game/data/MonsterModels.h"
#include "game/data/SkinMonsterModels.h"
#include "game/data/ZubConfig.h"
#include "game/foundation/StringUtils.h"
#include "game/gameplay/items/Item_Finish.h"
#include "game/services/ads/AdsCapping.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/ui/hud/UI_CollectEffect.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDied.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/PopupScore.h"
#include "game/ui/popups/PopupSkinClaim.h"
#include "game/ui/popups/PopupWin.h"
#include "game/ui/popups/SkinClaimSlot.h"
#include "game/ui/slots/MonsterSlot.h"

namespace {

using play::RoadPlay;

// The end-of-level chain as "GameScene" gives it: the interlude with its watching figures, the
// score card, the skin offer with one preview per offered monster, and the win popup with its
// coin burst, each popup on its own animator; ads load at once.
class EndOfLevel : public RoadPlay {
protected:
    // Has to return void, because the ASSERT macros below leave a function with a plain return. A
    // failed one ends Begin alone, not the test that called it.
    void Begin(Entry e = {}) {
        sdks->mediation.units().defaults().loadDelay = 0;
        EnterRoad(e);
        // With interstitials held back, the win popup's next button leads on after its fade, so
        // the short scene waits in these tests are enough.
        AdsCapping::IsCanShowInter = false;
        for (auto& figure : UI_BeforeFinish::Instance()->MonsterLookList) figures.push_back(figure.Get());
        ASSERT_EQ(figures.size(), 9u) << "one watching figure per monster type";
        hudPiece = Find("Hearts");
        ASSERT_NE(hudPiece, nullptr);
        // Read before any gold is credited, so tests can expect money plus the level's gold
        // whatever the save held at the start.
        money = GameModels::GetData().Money;
        Seconds(1);
    }
    ::PopupBase* MakePopup(const std::string& name) {
        // Builds the least a popup base needs: a root and an image panel that starts inactive, so
        // the popup begins closed. The world owns both objects; the returned pointer is only
        // borrowed.
        engine::GameObject& root = world->CreateObject(name);
        engine::GameObject& panel = world->CreateObject("Panel", &root);
        panel.AddComponent<engine::Image>();
        panel.SetActive(false);
        auto& base = root.AddComponent<::PopupBase>();
        base.PanelMain = &panel.transform();
        base.Time = 0.3f;
        return &base;
    }
    // Pairs each death with a revival so the run goes on with one life fewer, then closes the
    // death popup once at the end. With zero lives the loop is skipped and Exit meets a popup that
    // no death here opened.
    void Lose(int lives) {
        for (int i = 0; i < lives; ++i) {
            Steve().Death();
            Steve().Reborn();
        }
        PopupDied::Instance()->PopupBase->Exit();
    }
    // Waits 0.1 s past the interlude's two seconds, so the popup that follows has been open for
    // about 0.1 s on return. Tests that time that popup must count this in.
    void Finish() {
        UI_BeforeFinish::Instance()->Show();
        Seconds(2.1);
    }
    PopupScore& Score() const { return *PopupScore::Instance(); }
    PopupSkinClaim& Claim() const { return *PopupSkinClaim::Instance(); }
    PopupWin& Win() const { return *PopupWin::Instance(); }
    // Pass records of every monster: a pass goes to the saved progress pointer's pair.
    static int Passes() {
        // Adds up the lesson records of monsters 0 to 7. A monster with no record, or with a null
        // lesson list, counts as zero, so a fresh save gives 0 and one finished level gives 1.
        int passes = 0;
        for (int monster = 0; monster < 8; ++monster)
            if (const MonsterLesson* m = MonsterModels::GetMonsterLesson(monster); m && m->Lessons) passes += static_cast<int>(m->Lessons->size());
        return passes;
    }

    // Indexed by monster type: entry 2 is the figure hidden when monster 2 is played.
    std::vector<MonsterSlot*> figures;
    // The hearts display, watched to see whether a popup hides the HUD while it is open.
    engine::GameObject* hudPiece = nullptr;
    int money = 0;
};

// Monster 2 goes straight from the interlude to the card. The checks at 1.9 s and 2.1 s bracket
// the two-second mark, so an early or a late opening both fail.
TEST_F(EndOfLevel, TheInterludeHidesThePlayersFigureAndOpensTheCardAfterTwoSeconds) {
    Begin({.monster = 2});
    UI_BeforeFinish::Instance()->Show();
    EXPECT_TRUE(UI_BeforeFinish::Instance()->Panel->activeSelf());
    EXPECT_FALSE(figures[2]->gameObject().activeSelf());
    EXPECT_TRUE(figures[0]->gameObject().activeSelf() && figures[8]->gameObject().activeSelf());
    Seconds(1.9);
    EXPECT_FALSE(Score().PopupBase->IsShow());
    Seconds(0.2);
    EXPECT_FALSE(UI_BeforeFinish::Instance()->Panel->activeSelf());
    EXPECT_TRUE(Score().PopupBase->IsShow());
    EXPECT_FALSE(Claim().PopupBase->IsShow()) << "Ghost has no skin offer";
}

// PrintTo is a friend so that GoogleTest finds it by argument lookup and reports a failing case as
// "2 lost" instead of raw bytes.
struct GradeCase {
    int lost;
    const char* letter;
    friend void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.lost << " lost"; }
};

class Grades : public EndOfLevel, public ::testing::WithParamInterface<GradeCase> {};

// The lives must be lost before the finish, as the card is already filled when Finish returns.
// Lesson numbers count from zero in the data and from one on the card, so lesson 1 reads "LESSON
// 2".
TEST_P(Grades, TheCardShowsTheGradeOfTheLivesLost) {
    Begin({.lesson = 1, .monster = 0});
    Lose(GetParam().lost);
    Finish();
    EXPECT_EQ(Score().TxtScore->text, GetParam().letter);
    EXPECT_EQ(Score().TxtLesson->text, "LESSON 2");
    EXPECT_EQ(Score().TxtLessonTitle->text, "Parkour");
    EXPECT_EQ(Score().Avatar->sprite, Score().AvatarSpriteList[0]);
}

// Covers the edges of the scale: the first lost life is free (0 and 1 both give A), 2 gives B, 5
// gives E, and from 6 on the grade stays at F, as 9 shows.
INSTANTIATE_TEST_SUITE_P(Lost, Grades,
                         ::testing::Values(GradeCase{0, "A"}, GradeCase{1, "A"}, GradeCase{2, "B"}, GradeCase{5, "E"},
                                           GradeCase{6, "F"}, GradeCase{9, "F"}),
                         [](const auto& info) { return std::to_string(info.param.lost); });

// Repeats every step of the chain: the pupil reaches the finish twice, and the interlude, the card
// and the win popup are each shown or hidden again. With 12 gold collected, any repeat that got
// through would show as more than 12 credited or more than one pass.
TEST_F(EndOfLevel, ASecondFinishGivesNoSecondCardPassOrCredit) {
    Begin({.lesson = 1});
    // Here the placed finish item starts the interlude, when the pupil is put beneath it, rather
    // than a direct call to Show.
    Place<Item_Finish>("Finish", start + glm::vec3(0, 0.9f, 10));
    UI_Gold::Instance()->UpdateGold(12);
    PutPupil(start + glm::vec3(0, 0, 10));
    Seconds(2.1);
    ASSERT_TRUE(Score().PopupBase->IsShow());
    EXPECT_EQ(Passes(), 1);
    EXPECT_FALSE(Score().ButtonTouch->activeSelf()) << "no touch control for 2 s";
    Away();
    PutPupil(start + glm::vec3(0, 0, 10));
    UI_BeforeFinish::Instance()->Show();
    Score().Show();  // even a stray second Show records nothing more
    Seconds(2.1);
    EXPECT_TRUE(Score().ButtonTouch->activeSelf());
    EXPECT_EQ(Passes(), 1);
    Score().Hide();
    Score().Hide();
    EXPECT_TRUE(Win().PopupBase->IsShow());
    Win().Show();
    EXPECT_EQ(GameModels::GetData().Money, money + 12) << "credited once";
    EXPECT_EQ(ChooseLessonModels::GetMonsterIdForLesson(1), 1) << "one step of the rotation";
}

TEST_F(EndOfLevel, TheWinPopupCreditsTheLevelAndNextPlaysTheLessonsNextMonster) {
    Begin({.lesson = 1});
    UI_Gold::Instance()->UpdateGold(30);
    Lose(3);
    Seconds(3);
    Finish();
    Seconds(2);
    Score().Hide();
    EXPECT_FALSE(hudPiece->activeSelf());
    EXPECT_EQ(Win().TxtGoldClaim->text, "30");
    EXPECT_EQ(GameModels::GetData().Money, money + 30);
    const Leaderboard* row = GameModels::GetLeaderboard(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Point, 3);
    // Taken as the win popup opens and compared again 4.15 s later (0.05 + 0.1 + 1 + 3), so a
    // clock still running would show a difference.
    const int time = GameManager::Instance()->TotalTime();
    EXPECT_EQ(Win().TxtTime->text, StringUtils::ConvertSecondTo_M_S(time));
    // The effects start one after another: none at 0.05 s, the first but not the second at 0.15 s,
    // and the third by 1.15 s.
    Seconds(0.05);
    EXPECT_FALSE(Win().EffectList[0]->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(Win().EffectList[0]->activeSelf());
    EXPECT_FALSE(Win().EffectList[1]->activeSelf());
    Seconds(1);
    EXPECT_TRUE(Win().EffectList[2]->activeSelf());
    Seconds(3);
    EXPECT_EQ(GameManager::Instance()->TotalTime(), time) << "the play-time count ended";
    EXPECT_EQ(ChooseLessonModels::GetMonsterIdForLesson(1), 1);

    Win().OnClickNext();  // capped: after the fade alone
    ASSERT_TRUE(RunUntilScene("LoadingScene", 2));
    // Both sides are read after the scene change, so the check follows whichever lesson is current
    // by then.
    EXPECT_EQ(GameModels::CurrentMonsterIndex, ChooseLessonModels::GetMonsterIdForLesson(GameModels::CurrentLessonId));
}

// The 20 gold is credited when the win popup opens, so the reward adds only the other 40: 20 + 40
// = 60. Paying the full triple on top would give 80.
TEST_F(EndOfLevel, TripleGoldThroughTheRewardedAdGivesThreeTimesTheLevelsGoldOnceThenNext) {
    Begin();
    UI_Gold::Instance()->UpdateGold(20);
    Finish();
    Score().Hide();
    // Makes sure an ad is loaded first; otherwise a missing ad would look like a reward that was
    // not paid.
    ASSERT_TRUE(AdsManager::Instance()->IsVideoAvailable());
    Win().OnClickX3Gold();
    Seconds(5.1);  // the card's countdown grants the reward
    EXPECT_EQ(GameModels::GetData().Money, money + 60);
    EXPECT_EQ(Win().TxtGoldClaim->text, "60");
    EXPECT_FALSE(Win().ButtonX3->activeSelf());
    AdsManager::Instance()->RewardCallback(AdsRewardID::X3Gold);  // a reward heard twice
    EXPECT_EQ(GameModels::GetData().Money, money + 60);
    EXPECT_TRUE(RunUntilScene("LoadingScene", 10)) << "a displayed ad leads on to the next level";
}

// With no fill there is no ad to show, so the click leaves the ordinary credit of 20 in place and
// the popup open.
TEST_F(EndOfLevel, TripleGoldWithoutAnAdChangesNothing) {
    sdks->mediation.units().defaults().fill = false;
    Begin();
    UI_Gold::Instance()->UpdateGold(20);
    Finish();
    Score().Hide();
    Win().OnClickX3Gold();
    Seconds(3);
    EXPECT_EQ(GameModels::GetData().Money, money + 20);
    EXPECT_TRUE(Win().PopupBase->IsShow());
    EXPECT_EQ(world->activeSceneName(), "GameScene");
}

// Unlike the no-fill case, the ad loads and counts as available, and fails only when it should
// appear. Leading on must therefore depend on the ad being displayed, not on its being requested.
TEST_F(EndOfLevel, TripleGoldWhoseAdFailsToDisplayNeitherCreditsNorLeadsOn) {
    sdks->mediation.units().defaults().displays = false;
    Begin();
    UI_Gold::Instance()->UpdateGold(20);
    Finish();
    Score().Hide();
    ASSERT_TRUE(AdsManager::Instance()->IsVideoAvailable());
    Win().OnClickX3Gold();  // the request's first Show comes before the failed display
    Seconds(4);
    EXPECT_EQ(GameModels::GetData().Money, money + 20);
    EXPECT_TRUE(Win().PopupBase->IsShow());
    EXPECT_TRUE(Win().ButtonX3->activeSelf());
    EXPECT_EQ(world->activeSceneName(), "GameScene") << "no next level without an ad on screen";
    Win().OnClickNext();  // the popup's other buttons still work
    EXPECT_TRUE(RunUntilScene("LoadingScene", 2));
}

TEST_F(EndOfLevel, TheCollectBurstFliesEveryCoinToTheCounterWithOneSoundEach) {
    Begin();
    auto& burst = *UI_CollectEffect::Instance();
    std::vector<engine::Image*> coins;
    for (auto& item : burst.ItemList) coins.push_back(item->gameObject().GetComponent<engine::Image>());
    ASSERT_FALSE(coins.empty());
    for (engine::Image* coin : coins) {
        EXPECT_FALSE(coin->gameObject().activeSelf());
        EXPECT_EQ(coin->sprite, burst.ItemSprite);
    }
    // Counted as a difference, so coin sounds from before the burst do not matter.
    const int sounds = Heard("sfx_coin_collect");
    burst.Show();
    EXPECT_TRUE(burst.Fade->activeSelf());
    Seconds(0.55);
    EXPECT_TRUE(coins[0]->gameObject().activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(burst.Fade->activeSelf()) << "the backdrop goes after 1 s";
    EXPECT_TRUE(burst.Panel->activeSelf());
    // Coins leave 0.03 s apart and the first has landed by 1.05 s, so the last lands 0.03 s later
    // for each further coin. Eleven coins would need 0.3 s more, ending at 1.35 s.
    Seconds(0.03 * static_cast<double>(coins.size() - 1));  // the last coin's flight ends
    for (engine::Image* coin : coins) {
        EXPECT_FALSE(coin->gameObject().activeSelf());
        EXPECT_NEAR(glm::distance(coin->transform().position(), burst.PointFly->position()), 0.0f, 1e-3f)
            << "landed on the gold counter";
    }
    EXPECT_EQ(Heard("sfx_coin_collect") - sounds, static_cast<int>(coins.size()));
}

struct OfferCase {
    int monster;
    bool offered;
    friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << "monster " << c.monster; }
};

class SkinOffer : public EndOfLevel, public ::testing::WithParamInterface<OfferCase> {};

// Exactly one of the two popups may be open after the interlude. The pass is recorded with the
// score card, so an offer that is still open leaves the count at 0.
TEST_P(SkinOffer, OnlyEldermanWitherAndZombiePigAreOfferedTheirSkin) {
    Begin({.monster = GetParam().monster});
    Finish();
    EXPECT_EQ(Claim().PopupBase->IsShow(), GetParam().offered);
    EXPECT_EQ(Score().PopupBase->IsShow(), !GetParam().offered);
    EXPECT_EQ(Passes(), GetParam().offered ? 0 : 1) << "no pass while the offer shows";
}

INSTANTIATE_TEST_SUITE_P(Monsters, SkinOffer,
                         ::testing::Values(OfferCase{0, false}, OfferCase{1, true}, OfferCase{2, false}, OfferCase{3, false},
                                           OfferCase{4, true}, OfferCase{5, false}, OfferCase{6, true}, OfferCase{7, false}),
                         [](const auto& info) { return "Monster" + std::to_string(info.param.monster); });

TEST_F(EndOfLevel, ADeclinedOfferGoesOnToTheCardWithTheMediumRectangleOnlyThen) {
    Begin({.monster = 4});
    Finish();
    ASSERT_TRUE(Claim().PopupBase->IsShow());
    EXPECT_EQ(Claim().TxtTitle->text, "SKIN " + std::string(MonsterModels::GetConfigByType(GameEnum::MonsterType::Wither)->Name));
    // Slots are not indexed by monster number: the Wither is monster 4 but uses slot 1.
    EXPECT_TRUE(Claim().Slots[1]->gameObject().activeSelf());
    EXPECT_FALSE(hudPiece->activeSelf());
    // Counted while the offer is open, so the one extra call after Hide belongs to the card.
    // Hiding twice must not add a second.
    const std::size_t mrecs = AdCalls("ShowMRec");
    // Together with the 0.1 s from Finish, the decline button is still absent at 2.3 s and present
    // at 2.6 s.
    Seconds(2.2);  // the offer opened 0.1 s before Finish returned
    EXPECT_FALSE(Claim().ButtonNoThanks->activeSelf());
    Seconds(0.3);
    EXPECT_TRUE(Claim().ButtonNoThanks->activeSelf());
    Claim().Hide();
    Claim().Hide();
    EXPECT_TRUE(Score().PopupBase->IsShow());
    EXPECT_EQ(AdCalls("ShowMRec"), mrecs + 1);
    EXPECT_EQ(Passes(), 1);
    EXPECT_FALSE(SkinMonsterModels::IsBuy(GameEnum::MonsterType::Wither));
}

TEST_F(EndOfLevel, AClaimedSkinIsGrantedEquippedAndTheCardFollowsASecondLater) {
    Begin({.monster = 1});
    Finish();
    ASSERT_TRUE(AdsManager::Instance()->IsVideoAvailable());
    Claim().OnClickClaim();
    Seconds(5.05);  // the reward comes at the card's countdown end, while the game is paused
    EXPECT_TRUE(SkinMonsterModels::IsBuy(GameEnum::MonsterType::Elderman));
    EXPECT_TRUE(SkinMonsterModels::GetOwner(GameEnum::MonsterType::Elderman)->IsEquip);
    EXPECT_FALSE(Claim().ButtonClaim->activeSelf());
    EXPECT_TRUE(Claim().SelectedPanel->activeSelf());
    // Long enough for the card to follow the claim, and also for the decline button to have
    // appeared if the claim had not stopped it.
    Seconds(3);
    EXPECT_FALSE(Claim().ButtonNoThanks->activeSelf()) << "no decline over a granted skin";
    EXPECT_FALSE(Claim().PopupBase->IsShow());
    EXPECT_TRUE(Score().PopupBase->IsShow());
    EXPECT_EQ(Passes(), 1);
}

// The decline button still arrives on time, so a player who gets no ad can leave the offer.
TEST_F(EndOfLevel, AClaimWithNoRewardedAdLeavesTheOfferAsItWas) {
    sdks->mediation.units().defaults().fill = false;
    Begin({.monster = 6});
    Finish();
    Claim().OnClickClaim();
    Seconds(3);
    EXPECT_TRUE(Claim().PopupBase->IsShow());
    EXPECT_TRUE(Claim().ButtonClaim->activeSelf());
    EXPECT_TRUE(Claim().ButtonNoThanks->activeSelf());
    EXPECT_FALSE(SkinMonsterModels::IsBuy(GameEnum::MonsterType::ZombiePig));
}

// The card shows avatar 8 in place of the monster's own, while the leaderboard row is still that
// of monster 3. Only the pass is left out: gold is credited and the lesson's rotation moves on as
// usual.
TEST_F(EndOfLevel, HerobrineReplayRecordsNoPassButCreditsTheLessonsMonster) {
    Begin({.lesson = 1, .monster = 3, .herobrine = true});
    UI_Gold::Instance()->UpdateGold(8);
    Finish();
    EXPECT_EQ(Score().Avatar->sprite, Score().AvatarSpriteList[8]);
    EXPECT_EQ(Passes(), 0);
    Score().Hide();
    EXPECT_EQ(GameModels::GetData().Money, money + 8);
    EXPECT_NE(GameModels::GetLeaderboard(3), nullptr);
    EXPECT_EQ(ChooseLessonModels::GetMonsterIdForLesson(1), 1);
}

class Rating : public EndOfLevel {
protected:
    void SetUp() override {
        // Begin comes first because the popup instance is looked up in the scene it enters. The
        // base, stars and hide list are then filled in by hand, and all must be in place before
        // Show, which uses them.
        Begin({.monster = 2});
        rate = PopupRate::Instance();
        rate->PopupBase = MakePopup("PopupRate");
        for (int i = 0; i < 5; ++i) rate->StarList.push_back(&world->CreateObject("Star" + std::to_string(i + 1)));
        rate->HideList = {hudPiece};
        rate->Show();
    }
    // Counts logged analytics events with exactly this name, over the whole run so far.
    int Sent(const std::string& name) const {
        const auto& events = sdks->analytics.events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    // One flag per star in list order, so a rating of 3 reads as three true values followed by two
    // false.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (auto& star : rate->StarList) lit.push_back(star->activeSelf());
        return lit;
    }
    PopupRate* rate = nullptr;
};

// A rating below five sends the small-rating event and never reaches the store's review. The
// checks at 0.45 s and 0.55 s bracket the half-second delay before the card.
TEST_F(Rating, ThreeStarsLightThreeMarkTheRatingAndOpenTheCardHalfASecondLater) {
    EXPECT_FALSE(hudPiece->activeSelf());
    rate->OnClickStar(3);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(log.Contains("STAR : 3"));
    EXPECT_EQ(Sent("rate_small"), 1);
    EXPECT_EQ(Sent("rate_5"), 0);
    EXPECT_TRUE(GameSave::IsRate());
    Seconds(0.45);
    EXPECT_FALSE(Score().PopupBase->IsShow());
    Seconds(0.1);
    EXPECT_TRUE(Score().PopupBase->IsShow());
    EXPECT_EQ(sdks->storeReview.dialogsShown(), 0);
}

// The card does not wait for the review: at 1 s it is open along with the dialog, and by 4 s the
// review info has been released.
TEST_F(Rating, FiveStarsAlsoRunTheStoresReviewFlow) {
    rate->OnClickStar(5);
    EXPECT_EQ(Sent("rate_5"), 1);
    EXPECT_EQ(Sent("rate_small"), 0);
    Seconds(1);
    EXPECT_TRUE(Score().PopupBase->IsShow());
    EXPECT_EQ(sdks->storeReview.dialogsShown(), 1);
    EXPECT_TRUE(rate->playReviewInfo.has_value()) << "held while the dialog is open";
    Seconds(3);
    EXPECT_FALSE(rate->playReviewInfo.has_value());
}

TEST_F(Rating, AFailedReviewRequestShowsNothing) {
    // Set before the click, because the five-star answer starts the request. The failure must not
    // hold up the card.
    sdks->storeReview.script().requestError = engine::sdk::ReviewError::ServiceUnavailable;
    rate->OnClickStar(5);
    Seconds(3);
    EXPECT_EQ(sdks->storeReview.dialogsShown(), 0);
    EXPECT_TRUE(Score().PopupBase->IsShow());
}

// Closing without a star still marks the game as rated, but sends neither rating event.
TEST_F(Rating, TheCloseMarksTheRatingAndOpensTheCardAtOnce) {
    rate->OnClickExit();
    EXPECT_TRUE(GameSave::IsRate());
    EXPECT_TRUE(Score().PopupBase->IsShow());
    EXPECT_EQ(Sent("rate_small") + Sent("rate_5"), 0);
}

// The two-star answer locks the popup during its half-second delay. A later answer that got
// through would light more stars, send the five-star event or record a second pass.
TEST_F(Rating, OnlyTheFirstAnswerCounts) {
    rate->OnClickStar(2);
    rate->OnClickStar(5);
    rate->OnClickExit();
    Seconds(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(Sent("rate_small"), 1);
    EXPECT_EQ(Sent("rate_5"), 0);
    EXPECT_EQ(sdks->storeReview.dialogsShown(), 0);
    EXPECT_EQ(Passes(), 1) << "one score card";
}

} // namespace
