/*
 * Checks what the player can do after losing: respawn, go to the menu or pay for a pass in the
 * died popup, and take a rewarded revival before the reborn popup's countdown ends. Ads come from
 * the fixture's mediation, whose fill, display and reward settings decide which way a test goes.
 * Settings for loading are made before the road is entered, and the popup's widgets are wired
 * before it opens. Outcomes are read from the revival count, the open popups, the recorded ad
 * calls and the active scene.
 */
#include "RoadPlay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterModels.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/services/ads/AdsCapping.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDied.h"
#include "game/ui/popups/PopupReborn.h"

namespace {

using play::RoadPlay;

// The lose popups on a level whose pupil has died once (or ten times), with ads that load at
// once; interstitials are let through the capping only where a test says so.
class LosePopups : public RoadPlay {
protected:
    void SetUp() override {
        sdks->mediation.units().defaults().loadDelay = 0;
        EnterRoad();
        // The popups are not asked directly whether they revived the pupil; this counter shows it,
        // and also shows a revival that happens twice.
        PlayerCallback::Instance()->PlayerRebornCallback.Add([this] { ++revivals; });
        checkpoint = &world->CreateObject("CheckPoint").transform();
        checkpoint->SetPosition(start + glm::vec3(0, 0, 3));
        Steve().SetCheckPoint(checkpoint);
        // This second also counts toward Now(), which is why the countdown test starts its sum at
        // 1.0.
        Seconds(1);  // the facade starts and loads
    }
    PopupDied& Died() const { return *PopupDied::Instance(); }
    PopupReborn& Reborn() const { return *PopupReborn::Instance(); }
    bool DiedOpen() const { return Died().PopupBase->IsShow(); }
    bool RebornOpen() const { return Reborn().PopupBase->IsShow(); }
    // The reborn popup's label, decline button and ring, as a scene gives them.
    void WireReborn() {
        label = &world->CreateObject("TxtTime").AddComponent<engine::Text>();
        decline = &world->CreateObject("ButtonNoThanks");
        ring = &world->CreateObject("Circle").AddComponent<engine::Image>();
        ring->fillMethod = engine::FillMethod::Radial360;
        Reborn().TxtTime = label;
        Reborn().ButtonNoThanks = decline;
        Reborn().Circle = ring;
    }
    // Starting at 10 hearts, nine rounds of Death and Reborn leave one, and the last Death takes
    // it. That adds nine to revivals before the test proper begins.
    void DieUntilNoHeart() {
        while (UI_Heart::Instance()->GetTotalHeart() > 1) {
            Steve().Death();
            Steve().Reborn();
        }
        // Closes the died popup left from the earlier deaths, so it does not stand open beside the
        // reborn popup.
        Died().PopupBase->Exit();
        Steve().Death();
    }
    bool AtCheckpoint() const { return glm::distance(BodyAt(), checkpoint->position()) < 0.05f; }

    int revivals = 0;
    engine::Transform* checkpoint = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* decline = nullptr;
    engine::Image* ring = nullptr;
};

TEST_F(LosePopups, RespawnWithNoInterstitialRevivesAtOnceAndBringsTheBannerBack) {
    AdsCapping::IsCanShowInter = false;
    Steve().Death();
    ASSERT_TRUE(DiedOpen());
    EXPECT_EQ(AdCalls("ShowMRec"), 1u);
    // Counted after the death, so the comparison below covers only what the click adds.
    const std::size_t banners = AdCalls("ShowBanner");
    Died().OnClickReSpawn();  // capped: the facade answers Failed at once
    EXPECT_EQ(revivals, 1);
    EXPECT_FALSE(Steve().IsDeath());
    EXPECT_FALSE(DiedOpen());
    EXPECT_EQ(AdCalls("ShowBanner"), banners + 1);
    Frames(2);
    EXPECT_TRUE(AtCheckpoint());
}

TEST_F(LosePopups, RespawnAfterAShownInterstitialRevivesOnceForBothShows) {
    ASSERT_TRUE(AdsManager::Instance()->IsInterAvailable());
    AdsCapping::IsCanShowInter = true;
    Steve().Death();
    const std::size_t banners = AdCalls("ShowBanner");
    Died().OnClickReSpawn();
    Seconds(8);  // displayed, closed by itself, and the level goes on
    // The interstitial reports both its display and its close, yet the pupil must be revived just
    // once.
    EXPECT_EQ(revivals, 1);
    EXPECT_FALSE(DiedOpen());
    EXPECT_GE(AdCalls("HideMRec"), 1u) << "the medium rectangle goes when the ad shows";
    EXPECT_EQ(AdCalls("ShowBanner"), banners) << "and the banner is not brought back here";
    EXPECT_TRUE(AtCheckpoint());
}

TEST_F(LosePopups, MenuFadesAndLeavesAfterTheInterstitial) {
    Steve().Death();
    AdsCapping::IsCanShowInter = false;
    const double pressed = Now();
    Died().OnClickMenu();
    EXPECT_EQ(world->activeSceneName(), "GameScene");
    EXPECT_TRUE(RunUntilScene("MenuScene", 2));
    // The fade is the whole delay, since the capped interstitial takes no time; 0.05 s allows
    // three frames of slack.
    EXPECT_NEAR(Now() - pressed, 1.0, 0.05) << "after the 1 s fade";
}

struct PassCase {
    const char* name;
    bool fill;
    bool displays;
    bool passes;
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class PassThisLevel : public LosePopups, public ::testing::WithParamInterface<PassCase> {
protected:
    void SetUp() override {
        // Both settings must be in place before the base SetUp, which enters the road and lets the
        // ads load.
        sdks->mediation.units().defaults().fill = GetParam().fill;
        sdks->mediation.units().defaults().displays = GetParam().displays;
        LosePopups::SetUp();
    }
};

TEST_P(PassThisLevel, PassesOnlyAfterARewardedAdThatWasDisplayed) {
    const PassCase c = GetParam();
    AdsCapping::IsCanShowInter = false;
    Steve().Death();
    Died().OnClickPassThisLevel();
    // The result is kept instead of asserted, because for two of the cases staying in the level
    // for all 10 s is the expected end.
    const bool changed = RunUntilScene("LoadingScene", 10);
    EXPECT_EQ(changed, c.passes);
    EXPECT_EQ(MonsterModels::IsLessonPassed(0, 0), c.passes);
    if (!c.passes) {
        EXPECT_TRUE(DiedOpen()) << "the popup stays open";
        EXPECT_EQ(world->activeSceneName(), "GameScene");
    }
}

// NoFill has no ad to show, and DisplayFails has one that never appears; neither may earn the
// pass.
INSTANTIATE_TEST_SUITE_P(Ads, PassThisLevel,
                         ::testing::Values(PassCase{"Shown", true, true, true}, PassCase{"NoFill", false, true, false},
                                           PassCase{"DisplayFails", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LosePopups, PassThisLevelInHerobrineModeLeadsToTheMenu) {
    GameModels::IsHerobrine = true;
    Steve().Death();
    Died().OnClickPassThisLevel();
    EXPECT_TRUE(RunUntilScene("MenuScene", 10));
}

TEST_F(LosePopups, TheRebornCountdownRevealsTheDeclineAt3sAndReloadsAt6s) {
    WireReborn();
    DieUntilNoHeart();
    ASSERT_TRUE(RebornOpen());
    EXPECT_EQ(label->text, "6");
    EXPECT_FALSE(decline->activeSelf());
    EXPECT_FLOAT_EQ(ring->fillAmount(), 1.0f);
    Seconds(1.5);
    // The label rounds the remaining time up: after 1.5 s, 4.5 s are left and it reads 5. The ring
    // shows the exact share, 4.5 / 6 = 0.75.
    EXPECT_EQ(label->text, "5");
    EXPECT_NEAR(ring->fillAmount(), 4.5f / 6.0f, 0.01f);
    Seconds(1);
    EXPECT_FALSE(decline->activeSelf());
    EXPECT_EQ(label->text, "4");
    Seconds(1);
    EXPECT_EQ(label->text, "3");
    // At 3.5 s the 3 s mark has passed, while at 2.5 s the button was still hidden.
    EXPECT_TRUE(decline->activeSelf());
    EXPECT_EQ(world->activeSceneName(), "GameScene");
    EXPECT_TRUE(RunUntilScene("LoadingScene", 3));
    // One second of SetUp, six of countdown and about three frames for the scene change.
    EXPECT_NEAR(Now(), 1.0 + 6.0 + 3.0 / 60, 0.1) << "6 s after it opened";
    const auto sent = sdks->analytics.events();
    for (const char* name : {"LoseLesson_0_0", "PlayLose"})
        EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [&](const auto& e) { return e.name == name; }), 1) << name;
}

TEST_F(LosePopups, ARewardedRevivalRefillsAndStopsTheCountdown) {
    WireReborn();
    DieUntilNoHeart();
    ASSERT_TRUE(AdsManager::Instance()->IsVideoAvailable());
    Seconds(0.5);
    Reborn().OnClickAddMoreHearts();
    // With the earlier half second this makes 5.7 s, just short of the 6 s at which the level
    // would reload.
    Seconds(5.2);  // the card's countdown grants the reward just before the popup's end
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 10);
    EXPECT_FALSE(Steve().IsDeath());
    EXPECT_FALSE(RebornOpen());
    EXPECT_FALSE(Reborn().IsRunning("RebornTimeRoutine"));
    // The total is now 8.7 s, well past the end of the countdown, so a countdown still running
    // would have left the level.
    Seconds(3);
    EXPECT_EQ(world->activeSceneName(), "GameScene") << "the countdown was stopped";
    EXPECT_TRUE(AtCheckpoint());
}

TEST_F(LosePopups, AnUnrewardedOrFailedAdLeavesTheCountdownRunning) {
    WireReborn();
    // The ad is shown but grants nothing, so closing it must not count as a reward.
    RewardUnit().reward = engine::sdk::RewardGrant::Never;
    DieUntilNoHeart();
    Reborn().OnClickAddMoreHearts();
    EXPECT_TRUE(RunUntilScene("LoadingScene", 15)) << "the card pauses the game, then the countdown ends";
    // DieUntilNoHeart accounts for all nine; a tenth would mean that the ad revived the pupil.
    EXPECT_EQ(revivals, 9) << "only the revivals of the earlier deaths";
}

TEST_F(LosePopups, AnotherRewardIdDoesNotRevive) {
    WireReborn();
    DieUntilNoHeart();
    Reborn().OnClickAddMoreHearts();
    // The reward is delivered by hand with the id of the level pass while the reborn popup is
    // waiting. The popup must compare ids, or any reward would revive the pupil.
    AdsManager::Instance()->RewardCallback(AdsRewardID::PassLevel);
    EXPECT_TRUE(Steve().IsDeath());
    EXPECT_TRUE(Reborn().IsRunning("RebornTimeRoutine"));
}

} // namespace
