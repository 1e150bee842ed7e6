/*
 * Plays real lessons from the menu to the end cards, checking gold, hearts, ads and the saved
 * record on the way. FromTheMenu seeds the progress, relaunches and presses the lesson slot; the
 * walking helpers then drive the pupil along the loaded route while a stop check watches for an
 * event. After the finish come the interlude, for some monsters a skin offer, then the score card
 * and the win card. The tests share the loaded route and the money held on entering the level, so
 * FromTheMenu has to come first.
 */
#include "RoadPlay.h"
#include "RouteCourse.h"
#include "RoutePlayer.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ChooseLessonModels.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterChooseModels.h"
#include "game/data/MonsterModels.h"
#include "game/data/SkinMonsterModels.h"
#include "game/data/ZubConfig.h"
#include "game/gameplay/items/Item_CheckPoint.h"
#include "game/services/ads/AdsCapping.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDied.h"
#include "game/ui/popups/PopupReborn.h"
#include "game/ui/popups/PopupScore.h"
#include "game/ui/popups/PopupSkinClaim.h"
#include "game/ui/popups/PopupWin.h"
#include "game/ui/slots/MonsterSlot.h"

#include <functional>
#include <optional>
#include <set>

namespace {

using play::Lines;
using play::Route;
using play::RoutePlayer;

// A lesson played as a player plays it: from the menu's lesson slot through "LoadingScene"
// into the real level, the pupil walked by the scripted player along the lesson's route, and
// every popup, ad card and button pressed where it shows on screen.
class LessonRoad : public play::RoadPlay {
protected:
    // A player whose progress pointer stands at this lesson and monster, launched afresh.
    void FromTheMenu(int lesson, int monster, bool herobrine = false) {
        // Brings up the save data before it is changed. The progress must be written out before
        // Relaunch, because the new start reads it back from storage.
        ZubSave::Init();
        LessonModels::GetData().CurrentLessonId = lesson;
        LessonModels::GetData().CurrentMonsterIndex = monster;
        ZubSave::SaveZubConfig();
        // The lesson slot picks its monster from this value, while the progress pointer above is
        // separate; both must agree for the wanted level to load.
        ChooseLessonModels::SaveMonsterIdForLesson(lesson, monster);
        Relaunch();
        // Ads are ready without a loading wait, so tests can press a rewarded button as soon as it
        // shows. This has to be set before Start.
        sdks->mediation.units().defaults().loadDelay = 0;
        ASSERT_TRUE(Start());
        ASSERT_TRUE(RunUntilScene("MenuScene", 12));
        Frames(2);
        GameModels::IsHerobrine = herobrine;  // as the hero replay map sets it
        ASSERT_EQ(Press("LessonSlot." + std::to_string(lesson)), engine::PointerResult::Done);
        ASSERT_TRUE(RunUntilScene("GameScene", 3));
        Frames(6);  // the lesson root places the pupil after 0.05 s
        ASSERT_EQ(Lessons(), Lines{"Lesson_" + std::to_string(lesson) + "_" + std::to_string(monster)});
        // The route is found by the level root's name, for example "Lesson_1_0", which is why the
        // name is checked first.
        route = play::LoadRoute(Lessons().front());
        ASSERT_FALSE(route.points.empty());
        // The starting balance; later checks expect this plus the gold collected in the level.
        money = GameModels::GetData().Money;
    }

    RoutePlayer::Outcome Walk(const Route& r, std::size_t from, const RoutePlayer::Check& stop, double limit = 180) {
        // Each walk gets a new player that advances the world through the fixture's Frame. The
        // walk begins at point `from`, so a revived pupil can carry on midway, and callers with
        // nothing to watch for pass an empty check.
        RoutePlayer player(*world, [this] { Frame(); });
        return player.Walk(r, limit, {}, stop, from);
    }
    std::size_t Displayed(const char* format) const {
        // Counts over the whole log, so a test that wants a new ad compares with a count taken
        // earlier.
        return sdks->mediation.log().CountReports(std::string(format) + ".displayed");
    }
    bool Showing(const char* popup) const { return Active(Find(std::string(popup) + "/Panel")); }
    // Waits for the popup to come up, and for its opening animation to end as a player would
    // before tapping it.
    bool Opens(const char* popup, double limitSeconds) {
        if (!Until([&] { return Showing(popup); }, limitSeconds)) return false;
        Seconds(0.3);
        return true;
    }

    // The level's first checkpoint along the route, and the kill zone under the drop after it.
    Item_CheckPoint& FirstCheckpoint() const {
        Item_CheckPoint* first = play::FirstCheckpoint(*world, route);
        // GoogleTest's ASSERT macros need a void function, so helpers that return a value report
        // with EXPECT.
        EXPECT_NE(first, nullptr) << "a checkpoint on the route";
        return *first;
    }
    glm::vec3 PitAfter(const Item_CheckPoint& checkpoint) const {
        const std::optional<glm::vec3> pit = play::PitAfter(*world, checkpoint);
        EXPECT_TRUE(pit.has_value()) << "a kill zone beyond the checkpoint";
        return pit.value_or(glm::vec3(0.0f));
    }
    // Walks off the edge beyond the checkpoint and falls into the kill zone below.
    void FallInThePit(const Item_CheckPoint& checkpoint) {
        const glm::vec3 pit = PitAfter(checkpoint);
        // The route is two points, the pit and one half a unit beyond it, so the pupil keeps
        // heading over the edge. The outcome is ignored, since the fall is judged by the death
        // below and not by reaching the points.
        Walk(Route{"pit", {{pit}, {pit + glm::vec3(0, 0, 0.5f)}}}, 0, {}, 10);
        ASSERT_TRUE(Until([&] { return Steve().IsDeath(); }, 4)) << "the fall ends in the kill zone";
    }
    // Walks the whole route to the finish: true once the interlude shows.
    bool ToTheFinish(std::size_t from = 0) {
        // The interlude's panel is the sign of having finished. Running out of route or time
        // without it counts as a failure, reported with the route's name and the walk's outcome.
        const RoutePlayer::Outcome out = Walk(route, from, [] { return UI_BeforeFinish::Instance()->Panel->activeSelf(); });
        EXPECT_TRUE(out.stopped) << route.name << ": " << out.ToString();
        return out.stopped;
    }
    // From the interlude to the win card, with the touch control pressed as soon as it shows.
    void ToTheWinCard() {
        // Both waits allow a little more than the 2 s that the interlude and the hidden touch
        // control each last. If the score card is already up, the first one ends at once.
        ASSERT_TRUE(Until([] { return PopupScore::Instance()->PopupBase->IsShow(); }, 2.1));
        ASSERT_TRUE(Until([&] { return Active(Find("Score.Touch")); }, 2.1));
        ASSERT_EQ(Press("Score.Touch"), engine::PointerResult::Done);
        ASSERT_TRUE(PopupWin::Instance()->PopupBase->IsShow());
        Seconds(0.3);  // the card's opening animation
    }
    int LevelGold() const { return UI_Gold::Instance()->TotalGoldClaim(); }
    int HeartsShown() const {
        int shown = 0;
        // Counts the icons that are on, independently of the number the heart piece keeps, so the
        // two can be compared.
        for (auto& heart : UI_Heart::Instance()->HeartList) shown += Active(heart.Get()) ? 1 : 0;
        return shown;
    }

    Route route;
    int money = 0;
};

TEST_F(LessonRoad, TheParkourLessonWithTheCreeperFromTheMenuToTheNextLevel) {
    FromTheMenu(1, 0);
    // Read before the level is played, so the end can check that it went up by exactly one.
    const int levelCounter = MonsterChooseModels::GetMonsterLevelProgress(MonsterChooseModels::SelectedMonsterId);
    engine::Text& goldLabel = *UI_Gold::Instance()->TxtGold;
    EXPECT_EQ(goldLabel.text, "0");

    // Coins on the way to the first checkpoint; the label rises with each one. The first
    // course's hints come up as the pupil walks into them: walk, jump, the flag.
    Item_CheckPoint& checkpoint = FirstCheckpoint();
    int rises = 0;
    std::string label = goldLabel.text;
    std::set<std::string> hints;
    // The stop check doubles as an observer: it runs during the walk and notes label changes and
    // visible hints before it answers. Two coins that land between two looks count as one rise,
    // hence the lower bound of 3 below.
    const RoutePlayer::Outcome first = Walk(route, 0, [&] {
        if (goldLabel.text != label) ++rises, label = goldLabel.text;
        for (const char* hint : {"Hint.0", "Hint.1", "Hint.2", "Hint.3"})
            if (Find(hint)) hints.insert(hint);
        return checkpoint._isActive;
    });
    ASSERT_TRUE(first.stopped) << first.ToString();
    EXPECT_GE(rises, 3);
    // "Hint.3" is looked for as well, so the comparison also proves that it does not appear before
    // the checkpoint.
    EXPECT_EQ(hints, (std::set<std::string>{"Hint.0", "Hint.1", "Hint.2"}));
    EXPECT_GT(LevelGold(), 0);
    EXPECT_EQ(goldLabel.text, std::to_string(LevelGold()));

    // One fall: a heart goes and the died popup offers the respawn.
    FallInThePit(checkpoint);
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 9);
    EXPECT_EQ(HeartsShown(), 9);
    ASSERT_TRUE(Opens("PopupDied", 0.5));
    // Waits until the cap allows an interstitial and one is loaded. Otherwise the respawn could go
    // ahead without an ad and the count below would not rise.
    ASSERT_TRUE(Until([] { return AdsCapping::IsCanShowInter && AdsManager::Instance()->IsInterAvailable(); }, 40));
    const std::size_t inters = Displayed("interstitial");
    ASSERT_EQ(Press("Died.Respawn"), engine::PointerResult::Done);
    // Needs both a newly displayed ad and a living pupil, so a revival that skips the ad does not
    // pass.
    ASSERT_TRUE(ThroughAds([&] { return Displayed("interstitial") > inters && !Steve().IsDeath(); }, 30));
    ASSERT_TRUE(Until([&] { return !Showing("PopupDied"); }, 1));
    EXPECT_LT(glm::distance(BodyAt(), checkpoint.Point->position()), 0.2f) << "revived at the checkpoint";

    // On to the finish: the interlude, then the score card with the grade of one life lost.
    ASSERT_TRUE(ToTheFinish(play::NearestPoint(route, BodyAt())));
    const std::vector<engine::Ref<MonsterSlot>>& watchers = UI_BeforeFinish::Instance()->MonsterLookList;
    // The list is indexed by monster, and the one being played is left out; the Creeper is 0.
    EXPECT_FALSE(watchers[0]->gameObject().activeSelf()) << "the Creeper does not watch itself";
    EXPECT_TRUE(watchers[1]->gameObject().activeSelf());
    const double finished = Now();
    ASSERT_TRUE(Until([] { return PopupScore::Instance()->PopupBase->IsShow(); }, 3));
    EXPECT_NEAR(Now() - finished, 2.0, 0.05);
    const int time = GameManager::Instance()->TotalTime();  // the card records the level's time as it shows
    PopupScore& score = *PopupScore::Instance();
    EXPECT_EQ(score.TxtLesson->text, "LESSON 2");
    EXPECT_EQ(score.TxtLessonTitle->text, "Parkour");
    EXPECT_EQ(score.TxtScore->text, "A");
    EXPECT_EQ(score.Avatar->sprite, score.AvatarSpriteList[0]);
    // Pressed right after the card appears, when the control must not react yet; ToTheWinCard then
    // waits for it.
    EXPECT_NE(Press("Score.Touch"), engine::PointerResult::Done) << "no touch control for 2 s";
    ToTheWinCard();

    // The win card credits the level once; the saved record shows it all.
    const int gold = LevelGold();
    EXPECT_EQ(PopupWin::Instance()->TxtGoldClaim->text, std::to_string(gold));
    // Called twice: on the live data now, and again after a relaunch to show that the same values
    // were stored. Arguments 0 and 1 are the monster and the lesson.
    const auto saved = [&] {
        EXPECT_EQ(GameModels::GetData().Money, money + gold);
        const MonsterLessonPassed* pass = MonsterModels::GetMonsterLessonPassed(0, 1);
        ASSERT_NE(pass, nullptr);
        EXPECT_EQ(pass->Point, 5);
        EXPECT_EQ(pass->Time, time);
        EXPECT_EQ(MonsterModels::GetMonsterLesson(0)->Lessons->size(), 1u) << "one pass record";
        EXPECT_EQ(LessonModels::GetData().CurrentLessonId, 1);
        EXPECT_EQ(LessonModels::GetData().CurrentMonsterIndex, 1) << "the pointer one monster on";
        const Leaderboard* row = GameModels::GetLeaderboard(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Point, 5);
        EXPECT_EQ(ChooseLessonModels::GetMonsterIdForLesson(1), 1);
        EXPECT_EQ(MonsterChooseModels::GetMonsterLevelProgress(MonsterChooseModels::SelectedMonsterId), levelCounter + 1);
    };
    saved();

    // Next goes through "LoadingScene" into the lesson it picked, with its next monster.
    ASSERT_EQ(Press("Win.Next"), engine::PointerResult::Done);
    // Next may put an ad in between, so the wait deals with any cards until the scene changes.
    ASSERT_TRUE(ThroughAds([&] { return world->activeSceneName() == "LoadingScene"; }, 30));
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    Frames(2);
    // The next lesson is not fixed, so the expected name is built from the game's own choice. If
    // it were lesson 1 again, the stored monster is now 1 and the root would be "Lesson_1_1".
    EXPECT_EQ(Lessons(), Lines{"Lesson_" + std::to_string(GameModels::CurrentLessonId) + "_" +
                               std::to_string(ChooseLessonModels::GetMonsterIdForLesson(GameModels::CurrentLessonId))});
    EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), 0);

    Relaunch();  // what a new start reads back
    saved();
}

TEST_F(LessonRoad, TheTripleGoldAdGivesThreeTimesTheLevelsGoldAndGoesOn) {
    FromTheMenu(1, 0);
    ASSERT_TRUE(ToTheFinish());
    ToTheWinCard();
    const int gold = LevelGold();
    // With no gold collected, one and three times the amount would be equal and the test would
    // prove nothing.
    ASSERT_GT(gold, 0);
    ASSERT_TRUE(AdsManager::Instance()->IsVideoAvailable());
    ASSERT_EQ(Press("Win.X3"), engine::PointerResult::Done);
    // The win card has already credited the gold once, so the ad adds two more shares: with 10
    // gold, 10 on the card and 20 after the ad.
    ASSERT_TRUE(ThroughAds([&] { return GameModels::GetData().Money == money + 3 * gold; }, 30));
    EXPECT_EQ(PopupWin::Instance()->TxtGoldClaim->text, std::to_string(3 * gold));
    EXPECT_TRUE(ThroughAds([&] { return world->activeSceneName() == "LoadingScene"; }, 30)) << "the shown ad leads on";
    // Read again after leaving the level, to show that moving on does not credit the gold a second
    // time.
    EXPECT_EQ(GameModels::GetData().Money, money + 3 * gold);
}

TEST_F(LessonRoad, AHerobrineReplayRecordsNoPassButCreditsTheLessonsMonster) {
    // Lesson and monster are those of an ordinary run; the flag alone swaps the pupil to
    // "Monster_Steve". The replay still pays gold, fills the row of monster 0 and moves the
    // lesson's rotation on, but adds no pass and leaves the progress pointer.
    FromTheMenu(1, 0, true);
    EXPECT_EQ(ActiveVariants(), Lines{"Monster_Steve"});
    ASSERT_TRUE(ToTheFinish());
    ToTheWinCard();
    EXPECT_EQ(PopupScore::Instance()->Avatar->sprite, PopupScore::Instance()->AvatarSpriteList[8]);
    EXPECT_EQ(MonsterModels::GetMonsterLessonPassed(0, 1), nullptr);
    EXPECT_EQ(LessonModels::GetData().CurrentMonsterIndex, 0) << "the pointer stays";
    EXPECT_EQ(GameModels::GetData().Money, money + LevelGold());
    ASSERT_NE(GameModels::GetLeaderboard(0), nullptr);
    EXPECT_EQ(GameModels::GetLeaderboard(0)->Point, 5);
    EXPECT_EQ(ChooseLessonModels::GetMonsterIdForLesson(1), 1);
}

// Ten deaths in the real level: nine revivals from the died popup, then the reborn popup.
class TenDeaths : public LessonRoad {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can take the open
    // reborn popup for granted.
    void SetUp() override {
        FromTheMenu(1, 0);
        Item_CheckPoint& checkpoint = FirstCheckpoint();
        ASSERT_TRUE(Walk(route, 0, [&] { return checkpoint._isActive; }).stopped);
        // Points into the loaded level, so it can be used only while that level is up.
        point = checkpoint.Point.Get();
        // A level starts with ten hearts. Nine falls leave one, and the tenth brings the reborn
        // popup instead of the died one.
        for (int death = 1; death <= 9; ++death) {
            FallInThePit(checkpoint);
            ASSERT_TRUE(Opens("PopupDied", 0.5)) << "death " << death;
            ASSERT_EQ(Press("Died.Respawn"), engine::PointerResult::Done);
            ASSERT_TRUE(ThroughAds([&] { return !Steve().IsDeath(); }, 30));
            ASSERT_TRUE(Until([&] { return !Showing("PopupDied"); }, 1));
            // Returns the pupil to the checkpoint's point, so each fall starts from the same
            // place.
            Walk(Route{"back", {{point->position()}}}, 0, {}, 5);
        }
        EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 1);
        FallInThePit(checkpoint);
        ASSERT_TRUE(Until([&] { return Showing("PopupReborn"); }, 0.5));
        // Noted when the popup first shows, before the wait for its animation; this is why Opens
        // is not used here. The times in the tests are measured from this moment.
        opened = Now();
        Seconds(0.3);
    }
    engine::Transform* point = nullptr;
    double opened = 0.0;
};

TEST_F(TenDeaths, NoThanksShowsAfterThreeSecondsAndTheSameLevelStartsAgain) {
    EXPECT_EQ(HeartsShown(), 0);
    EXPECT_EQ(PopupReborn::Instance()->TxtTime->text, "6");
    ASSERT_TRUE(Until([&] { return Active(Find("Reborn.NoThanks")); }, 4));
    EXPECT_NEAR(Now() - opened, 3.0, 0.05);
    // Three of the six seconds are gone when the button appears, so the countdown reads 3.
    EXPECT_EQ(PopupReborn::Instance()->TxtTime->text, "3");
    ASSERT_EQ(Press("Reborn.NoThanks"), engine::PointerResult::Done);
    ASSERT_TRUE(RunUntilScene("LoadingScene", 1));
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    Frames(2);
    EXPECT_EQ(Lessons(), Lines{"Lesson_1_0"});
    // The restarted level gives back all ten hearts, and the same level name shows that no
    // progress was made.
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 10);
}

TEST_F(TenDeaths, LeftAloneTheLevelStartsAgainAfterSixSeconds) {
    // Nothing is pressed, so the countdown itself has to restart the level. Of its 6 s, 0.3 s have
    // already passed in SetUp.
    ASSERT_TRUE(Until([&] { return world->activeSceneName() == "LoadingScene"; }, 7));
    EXPECT_NEAR(Now() - opened, 6.0, 0.05);
}

TEST_F(TenDeaths, MoreHeartsThroughTheRewardedAdRefillsAndRevivesAtTheCheckpoint) {
    ASSERT_TRUE(AdsManager::Instance()->IsVideoAvailable());
    ASSERT_EQ(Press("Reborn.AddHearts"), engine::PointerResult::Done);
    ASSERT_TRUE(ThroughAds([&] { return !Steve().IsDeath(); }, 30));
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 10);
    EXPECT_EQ(HeartsShown(), 10);
    Frames(2);
    EXPECT_LT(glm::distance(BodyAt(), point->position()), 0.2f);
    // Longer than the whole six-second countdown, so one that was still running would have changed
    // the scene by now.
    Seconds(8);
    EXPECT_EQ(world->activeSceneName(), "GameScene") << "the countdown stopped";
    EXPECT_FALSE(Showing("PopupReborn"));
}

struct OfferCase {
    int monster;
    // Whether the offer is taken through the rewarded ad or turned down.
    bool claim;
    friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << "monster " << c.monster << (c.claim ? " claims" : " declines"); }
};

class SkinOfferOnTheRoad : public LessonRoad, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SkinOfferOnTheRoad, TheOfferComesBeforeTheScoreCard) {
    const OfferCase c = GetParam();
    // The monster's index and its enum value are the same number, which lets one parameter choose
    // both the level and the skin.
    const auto type = static_cast<GameEnum::MonsterType>(c.monster);
    FromTheMenu(1, c.monster);
    ASSERT_TRUE(ToTheFinish());
    // The offer takes the place the score card has in the other lessons, after the interlude's 2
    // s; the score card must wait until it is answered.
    ASSERT_TRUE(Opens("PopupSkinClaim", 2.1));
    EXPECT_FALSE(PopupScore::Instance()->PopupBase->IsShow());
    EXPECT_FALSE(Active(Find("Hearts"))) << "the heads-up pieces make room";
    if (c.claim) {
        ASSERT_TRUE(AdsManager::Instance()->IsVideoAvailable());
        ASSERT_EQ(Press("SkinClaim.Claim"), engine::PointerResult::Done);
        // The skin must be granted through the ad, and the claim also puts it on, as the equip
        // check below shows.
        ASSERT_TRUE(ThroughAds([&] { return SkinMonsterModels::IsBuy(type); }, 30));
        EXPECT_TRUE(SkinMonsterModels::GetOwner(type)->IsEquip);
        EXPECT_TRUE(Active(Find("SkinClaim.Selected")));
    } else {
        // The decline button is held back for a while, so it has to be waited for before it can be
        // pressed.
        ASSERT_TRUE(Until([&] { return Active(Find("SkinClaim.NoThanks")); }, 2.3));
        ASSERT_EQ(Press("SkinClaim.NoThanks"), engine::PointerResult::Done);
    }
    ASSERT_TRUE(ThroughAds([] { return PopupScore::Instance()->PopupBase->IsShow(); }, 3));
    // Checked for both answers: declining must leave the skin unowned, while the pass is recorded
    // either way.
    EXPECT_EQ(SkinMonsterModels::IsBuy(type), c.claim);
    EXPECT_NE(MonsterModels::GetMonsterLessonPassed(c.monster, 1), nullptr) << "the card records the pass";
    ToTheWinCard();
}

// Monster 6 is played with both answers, so the same offer is seen to end both ways.
INSTANTIATE_TEST_SUITE_P(Offered, SkinOfferOnTheRoad,
                         ::testing::Values(OfferCase{1, false}, OfferCase{4, true}, OfferCase{6, false}, OfferCase{6, true}),
                         [](const auto& info) {
                             return "Monster" + std::to_string(info.param.monster) + (info.param.claim ? "Claims" : "Declines");
                         });

TEST_F(LessonRoad, TheBoostersWorkOncePerLevelFromAChargeOrTheAd) {
    // The save must be loaded before the charge is changed. Adding the negative of the current
    // amount brings it to zero whatever a new player starts with.
    ZubSave::Init();
    GameModels::SetSpeed(-GameModels::GetData().Speed);  // no speed charge: the ad offer
    FromTheMenu(1, 0);
    ASSERT_EQ(GameModels::GetData().Radar, 1) << "a new player's charge";
    std::vector<engine::Outline*> outlines = world->FindAll<engine::Outline>();
    ASSERT_FALSE(outlines.empty()) << "the level marks what the radar reveals";
    // All outlines start off, so finding them on after the press is the radar's doing.
    for (engine::Outline* o : outlines) EXPECT_FALSE(o->enabled());
    EXPECT_TRUE(Active(Find("Booster.Gps/Number")));
    ASSERT_EQ(Press("Booster.Gps"), engine::PointerResult::Done);
    for (engine::Outline* o : outlines) EXPECT_TRUE(o->enabled());
    EXPECT_EQ(GameModels::GetData().Radar, 0);
    EXPECT_TRUE(Active(Find("Booster.Gps/WatchAds")));
    // The badge now offers an ad, yet the booster is already used in this level. A second press
    // must therefore request none, and the second of waiting gives a late request time to show.
    const std::size_t rewarded = AdCalls("ShowRewarded");
    ASSERT_EQ(Press("Booster.Gps"), engine::PointerResult::Done);
    Seconds(1);
    EXPECT_EQ(AdCalls("ShowRewarded"), rewarded) << "used in this level";

    const float walk = Steve().ThirdPersonCharacter->maxWalkSpeed;
    EXPECT_TRUE(Active(Find("Booster.Speed/WatchAds")));
    ASSERT_EQ(Press("Booster.Speed"), engine::PointerResult::Done);
    // Without a charge the press leads to a rewarded ad, and the speed rises only once that is
    // through.
    ASSERT_TRUE(ThroughAds([&] { return Steve().ThirdPersonCharacter->maxWalkSpeed > walk; }, 30));
    EXPECT_FLOAT_EQ(Steve().ThirdPersonCharacter->maxWalkSpeed, walk * 1.5f);
    EXPECT_EQ(GameModels::GetData().Speed, 0) << "the ad takes no charge";
    ASSERT_EQ(Press("Booster.Speed"), engine::PointerResult::Done);
    Seconds(1);
    // One more than before the radar's second press, so the speed booster's first use accounts for
    // the only ad.
    EXPECT_EQ(AdCalls("ShowRewarded"), rewarded + 1);
    // A repeated boost would give 2.25 times the walking speed instead of 1.5.
    EXPECT_FLOAT_EQ(Steve().ThirdPersonCharacter->maxWalkSpeed, walk * 1.5f) << "once per level";
}

} // namespace
