/*
 * Plays the road's items against a running level: a test enters the road, sets an item or a pooled
 * coin at an offset from start, then moves the pupil with PutPupil and reads what changed. Results
 * are read from the HUD singletons, the pupil's state and the fixture's Spawned and Heard counts.
 * EnterRoad comes first in every test, because the offsets and the singletons are used right after
 * it. Many checks depend on elapsed game time, so the waits between steps add up and can't be
 * changed one at a time.
 */
#include "RoadPlay.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderComponents.h"
#include "game/foundation/PoolUtils.h"
#include "game/data/SkinMonsterModels.h"
#include "game/gameplay/items/Item_AreaDeath.h"
#include "game/gameplay/items/Item_CheckPoint.h"
#include "game/gameplay/items/Item_Coin.h"
#include "game/gameplay/items/Item_Coin_Claim.h"
#include "game/gameplay/items/Item_Finish.h"
#include "game/gameplay/items/Item_PrisonEscape_Finish.h"
#include "game/gameplay/items/Item_Skin.h"
#include "game/gameplay/items/Item_Tutorial_Trigger.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/ui/hud/UI_FloatText.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/hud/UI_TutorialTrigger.h"
#include "game/ui/popups/PopupDied.h"
#include "game/ui/popups/PopupBase.h"

namespace {

using play::RoadPlay;

std::vector<Item_Coin_Claim*> FlyingCoins(engine::World& world) { return world.FindAll<Item_Coin_Claim>(); }

TEST_F(RoadPlay, ACoinIsPickedUpOnceByThePupilOnly) {
    EnterRoad();
    auto& coin = Place<Item_Coin>("Coin", start + glm::vec3(3, 0.9f, 0));
    // Amount is set after Place but before anything touches the coin, so the pickup pays 5.
    coin.Amount = 5;
    // Something else entering the coin leaves it.
    engine::GameObject& crate = world->CreateObject("Crate");
    crate.AddComponent<engine::SphereCollider>().radius = 0.3f;
    crate.transform().SetPosition(coin.transform().position());
    // A few frames give the overlap with the crate time to be noticed; without them the next
    // checks would pass even if a crate could take the coin.
    Frames(3);
    EXPECT_TRUE(coin.gameObject().activeSelf());
    EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), 0);

    PutPupil(start + glm::vec3(3, 0, 0));
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), 5);
    EXPECT_EQ(Spawned("vfx_coin"), 1);
    EXPECT_EQ(Heard("sfx_coin_collect"), 1);
    // An ordinary coin releases no flying coins; that belongs to the chest type.
    EXPECT_EQ(Spawned("Coin_Claim"), 0);
    // Leaving and coming back makes a fresh entry at the same spot. A second payment would show as
    // 10 instead of 5.
    Away();
    PutPupil(start + glm::vec3(3, 0, 0));
    EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), 5);
}

TEST_F(RoadPlay, AChestGivesItsAmountAndSixFlyingCoinsThatAddNothing) {
    EnterRoad();
    auto& chest = Place<Item_Coin>("Chest", start + glm::vec3(0, 0.9f, 6));
    chest.Type = GameEnum::CoinType::Chest;
    chest.Amount = 10;
    PutPupil(start + glm::vec3(0, 0, 6));
    EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), 10);
    EXPECT_EQ(Heard("sfx_chest_open"), 1);
    // The six pointers are kept for the checks during the flight, and are not read again once the
    // coins have been collected.
    std::vector<Item_Coin_Claim*> coins = FlyingCoins(*world);
    ASSERT_EQ(coins.size(), 6u);
    for (Item_Coin_Claim* c : coins) EXPECT_FALSE(c->_isMagnet);
    // They fly up, and the pupil standing among them takes none before they home.
    Frames(10);
    for (Item_Coin_Claim* c : coins) EXPECT_GT(c->transform().position().y, start.y + 1.0f);
    // Ten frames plus 1.3 s is about 1.47 s of flight. All six coins are still out and silent,
    // although the pupil stands where they were released.
    Seconds(1.3);
    EXPECT_EQ(Spawned("Coin_Claim"), 6);
    EXPECT_EQ(Heard("sfx_coin_collect"), 0);
    Seconds(1.5);
    EXPECT_EQ(Spawned("Coin_Claim"), 0) << "homing coins reach the pupil and are collected";
    EXPECT_EQ(Heard("sfx_coin_collect"), 6);
    // The chest paid its whole 10 on touch. Had each flying coin also paid, the total would have
    // risen above 10 by now.
    EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), 10);
    Seconds(0.3);
    EXPECT_EQ(Heard("sfx_chest_collect_coin"), 1);
}

TEST_F(RoadPlay, AFlyingCoinHomesAtThirtyUnitsASecondAndLandsOnTheBody) {
    EnterRoad();
    // Twenty units leave room for the measurement: at 30 units a second the trip takes about two
    // thirds of a second, so the coin is still under way when it is sampled.
    auto* coin = Quillon::PoolUtils::Spawn<Item_Coin_Claim>("Coin_Claim", start + glm::vec3(0, 0.5f, 20), glm::quat(1, 0, 0, 0));
    ASSERT_NE(coin, nullptr);
    // Without gravity the coin waits where it was spawned, so the distance measured below changes
    // through homing alone.
    coin->Rigid->useGravity = false;
    // A coin spawned by hand needs its routine started here; the test does not go through a chest.
    coin->StartRoutine("MagnetRoutine", coin->MagnetRoutine());
    Seconds(1.5);
    ASSERT_TRUE(coin->_isMagnet);
    const float before = glm::distance(coin->transform().position(), BodyAt());
    Frame();
    const float after = glm::distance(coin->transform().position(), BodyAt());
    // One frame is 1/60 s, so the coin must come 30 / 60 = 0.5 units closer, give or take 0.02.
    EXPECT_NEAR(before - after, 30.0f / 60.0f, 0.02f);
    // Returned to the pool, it forgets its homing; spawned again it waits afresh.
    Quillon::PoolUtils::Despawn(&coin->transform());
    auto* again = Quillon::PoolUtils::Spawn<Item_Coin_Claim>("Coin_Claim", start + glm::vec3(0, 0.5f, 20), glm::quat(1, 0, 0, 0));
    // The pool must hand back the very same object; with a different one, the flag below would
    // prove nothing about reuse.
    ASSERT_EQ(again, coin);
    EXPECT_FALSE(again->_isMagnet);
}

TEST_F(RoadPlay, AFlyingCoinInsideThePupilIsCollectedOnlyOnceItHomes) {
    EnterRoad();
    // The coin starts one unit above the body's point, so it already overlaps the pupil before
    // homing begins and no later entry can be counted on to collect it.
    auto* coin = Quillon::PoolUtils::Spawn<Item_Coin_Claim>("Coin_Claim", BodyAt() + glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(coin, nullptr);
    coin->Rigid->useGravity = false;
    coin->StartRoutine("MagnetRoutine", coin->MagnetRoutine());
    // The two waits bracket the start of homing: at 1.45 s the coin is untouched, at 1.55 s it is
    // gone.
    Seconds(1.45);
    EXPECT_TRUE(coin->gameObject().activeSelf()) << "its entry came before the homing";
    Seconds(0.1);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_EQ(Heard("sfx_coin_collect"), 1);
    EXPECT_EQ(Spawned("vfx_coin"), 1);
    EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), 0);
}

TEST_F(RoadPlay, CheckpointsMoveTheRevivalPointAndCelebrateTheFirstTouchOnly) {
    EnterRoad();
    engine::GameObject& effect = world->CreateObject("Effect");
    // The effect starts hidden, so finding it active later can only come from the first touch.
    effect.SetActive(false);
    auto& first = Place<Item_CheckPoint>("CheckPoint1", start + glm::vec3(0, 0.9f, 4));
    engine::GameObject& p1 = world->CreateObject("Point1");
    p1.transform().SetPosition(start + glm::vec3(0, 0, 4));
    first.Point = &p1.transform();
    first.Effect = &effect.transform();
    auto& second = Place<Item_CheckPoint>("CheckPoint2", start + glm::vec3(0, 0.9f, 8), /*trigger*/ false, glm::vec3(2, 0.2f, 2));
    engine::GameObject& p2 = world->CreateObject("Point2");
    // The revival point lies at z 9 while the checkpoint lies at z 8, which keeps the item's own
    // position apart from the Point it hands to the pupil.
    p2.transform().SetPosition(start + glm::vec3(0, 0, 9));
    second.Point = &p2.transform();

    PutPupil(start + glm::vec3(0, 0, 4));
    EXPECT_EQ(Steve().CurrentCheckPoint(), &p1.transform());
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_EQ(Heard("sfx_check_point"), 1);
    // The count is asserted before the search, because the text found next is dereferenced.
    ASSERT_EQ(Spawned("FloatText"), 1);
    UI_FloatText* text = world->FindFirst<UI_FloatText>();
    EXPECT_EQ(text->TxtMessage->text, "CHECKPOINT");
    EXPECT_NEAR(text->transform().localScale().x, 0.03f, 1e-6f);
    Seconds(1.1);
    EXPECT_EQ(Spawned("FloatText"), 0) << "the text rises for 1 s and goes back to its pool";
    Seconds(1);
    EXPECT_FALSE(effect.activeSelf()) << "the effect goes when its 2 s rise ends";
    EXPECT_NEAR(effect.transform().localPosition().y, 5.0f, 1e-5f);

    // The second one is solid: the pupil lands on it.
    PutPupil(start + glm::vec3(0, 2, 8));
    Seconds(0.5);
    EXPECT_EQ(Steve().CurrentCheckPoint(), &p2.transform());
    EXPECT_EQ(Heard("sfx_check_point"), 2) << "the second one's own first touch";
    // The second checkpoint's text also lives for 1 s. Waiting it out means that the zero count
    // after the third touch shows that no new text was spawned.
    Seconds(1);
    Away();
    PutPupil(start + glm::vec3(0, 0, 4));
    EXPECT_EQ(Steve().CurrentCheckPoint(), &p1.transform()) << "an earlier checkpoint takes the revival back";
    EXPECT_EQ(Heard("sfx_check_point"), 2);
    EXPECT_EQ(Spawned("FloatText"), 0);
    // Death followed by Reborn puts the pupil at the current checkpoint, here the first one's
    // Point. Two frames pass before the body's position is compared.
    Steve().Death();
    Steve().Reborn();
    Frames(2);
    EXPECT_NEAR(glm::distance(BodyAt(), p1.transform().position()), 0.0f, 0.05f);
}

TEST_F(RoadPlay, AKillZoneIsInvisibleAndKillsAnImmunePupil) {
    EnterRoad();
    auto& zone = Place<Item_AreaDeath>("KillZone", start + glm::vec3(0, -0.5f, 12), false, glm::vec3(3, 1, 3));
    auto& mesh = zone.gameObject().AddComponent<engine::Renderer>();
    // Mesh has to be set before the next frame, when the zone switches its renderer off.
    zone.Mesh = &mesh;
    Frame();
    EXPECT_FALSE(mesh.enabled());
    // The immunity lasts 4 s and the check comes after 0.5 s, so the pupil dies while still
    // immune.
    Steve().Immortal(4.0f);
    PutPupil(start + glm::vec3(0, 1, 12));
    Seconds(0.5);
    EXPECT_TRUE(Steve().IsDeath());
    // The pupil starts with 10 hearts, so one death leaves 9.
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 9);
    Seconds(1);
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 9) << "a dead pupil is not killed again";
}

TEST_F(RoadPlay, AFinishStartsTheInterludeOnceHoweverOftenItIsTouched) {
    EnterRoad();
    engine::GameObject& panel = world->CreateObject("BeforeFinish");
    panel.SetActive(false);
    // The panel is wired before the touch, since the interlude shows it as soon as the finish is
    // reached.
    UI_BeforeFinish::Instance()->Panel = &panel;
    int heard = 0;
    UI_BeforeFinish::Instance()->BeforeFinishCallback.Add([&] { ++heard; });
    Place<Item_Finish>("Finish", start + glm::vec3(0, 0.9f, 16));
    PutPupil(start + glm::vec3(0, 0, 16));
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(heard, 1);
    // The death flag serves as a shield here: it is set although no heart was lost, and the
    // DeathDirect call at the end still leaves all 10.
    EXPECT_TRUE(Steve().IsDeath()) << "nothing kills the pupil during the interlude";
    EXPECT_EQ(Heard("sfx_monster_easy"), 1);
    Away();
    Seconds(1);
    PutPupil(start + glm::vec3(0, 0, 16));
    // The second touch comes about 1 s after the first, and this check at about 2.1 s. A timer
    // restarted by the second touch would keep the panel open until about 3 s.
    Seconds(1.1);
    EXPECT_FALSE(panel.activeSelf()) << "2 s after the first touch, not restarted by the second";
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Heard("sfx_monster_easy"), 1);
    Steve().DeathDirect();
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 10);
}

TEST_F(RoadPlay, AfterThePrisonEscapeFinishHazardsNoLongerKill) {
    EnterRoad();
    Place<Item_PrisonEscape_Finish>("Exit", start + glm::vec3(0, 0.9f, 16));
    auto& zone = Place<Item_AreaDeath>("KillZone", start + glm::vec3(0, -0.5f, 12), false, glm::vec3(3, 1, 3));
    (void)zone;
    PutPupil(start + glm::vec3(0, 0, 16));
    EXPECT_TRUE(UI_BeforeFinish::Instance()->IsShown());
    EXPECT_TRUE(Steve().IsDeath());
    // The pupil counts as dead without playing the death animation, which tells this state from a
    // real death.
    EXPECT_NE(Steve().Anim->currentState(), "Die");
    PutPupil(start + glm::vec3(0, 1, 12));
    Seconds(0.5);
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 10);
    EXPECT_FALSE(PopupDied::Instance()->PopupBase->IsShow());
    EXPECT_EQ(Heard("sfx_death"), 0);
}

TEST_F(RoadPlay, ASkinPickupHidesWhenOwnedAndGrantsNothingWhenTaken) {
    EnterRoad();
    // Wither is bought before its pickup is placed, so the item finds it owned when the next frame
    // runs.
    SkinMonsterModels::Buy(GameEnum::MonsterType::Wither);
    auto& owned = Place<Item_Skin>("SkinWither", start + glm::vec3(2, 0.9f, 2));
    owned.Type = GameEnum::MonsterType::Wither;
    auto& offered = Place<Item_Skin>("SkinElderman", start + glm::vec3(-2, 0.9f, 2));
    offered.Type = GameEnum::MonsterType::Elderman;
    // The Ref turns empty when the object is destroyed, so it can still be tested after the pickup
    // is taken. The plain reference offered must not be used past that point.
    engine::Ref<engine::GameObject> pickup = &offered.gameObject();
    Frame();
    EXPECT_FALSE(owned.gameObject().activeSelf());
    EXPECT_TRUE(pickup->activeSelf());
    PutPupil(start + glm::vec3(-2, 0, 2));
    EXPECT_FALSE(pickup) << "a taken pickup is destroyed";
    EXPECT_EQ(Spawned("vfx_claim_skin"), 1);
    EXPECT_EQ(Heard("sfx_equip_skin"), 1);
    // Taking the pickup plays the effect and the sound but does not buy the skin.
    EXPECT_FALSE(SkinMonsterModels::IsBuy(GameEnum::MonsterType::Elderman));
}

TEST_F(RoadPlay, AHintVolumeShowsItsHintAtEveryEntry) {
    EnterRoad();
    std::vector<engine::GameObject*> hints;  // the scene's hint panels
    for (auto& hint : UI_TutorialTrigger::Instance()->TutorialList) hints.push_back(hint.Get());
    ASSERT_GE(hints.size(), 3u);
    // Id picks the entry of TutorialList to show, so 2 opens the third hint.
    Place<Item_Tutorial_Trigger>("HintVolume", start + glm::vec3(0, 0.9f, 5)).Id = 2;
    Place<Item_Tutorial_Trigger>("HintVolume0", start + glm::vec3(0, 0.9f, 8)).Id = 0;
    PutPupil(start + glm::vec3(0, 0, 5));
    EXPECT_TRUE(hints[2]->activeSelf());
    Seconds(2);
    PutPupil(start + glm::vec3(0, 0, 8));
    EXPECT_TRUE(hints[0]->activeSelf());
    EXPECT_FALSE(hints[2]->activeSelf()) << "a new hint replaces the open one";
    // The first hint opened 2 s before the second. Its own close after 5 s would fall 3 s into
    // this wait, so a hint still open at 4.8 s shows that the time was counted anew.
    Seconds(4.8);
    EXPECT_TRUE(hints[0]->activeSelf()) << "the close was pushed back by the new hint";
    Seconds(0.2);
    EXPECT_FALSE(hints[0]->activeSelf());
    PutPupil(start + glm::vec3(0, 0, 5));
    EXPECT_TRUE(hints[2]->activeSelf()) << "the same hint again";
    // An Id that opens no hint still closes the one that is showing.
    UI_TutorialTrigger::Instance()->Show(7);
    for (engine::GameObject* h : hints) EXPECT_FALSE(h->activeSelf());
}

} // namespace
