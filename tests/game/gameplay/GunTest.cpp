/*
 * Fires a gun at enemies lined up before it and counts the shots by the clips heard, one for each
 * enemy hit. The gun is built inactive, and its period runs from the moment a test switches it on,
 * so frame counts from there are exact: 0.5 s is 30 frames. Each volley goes over what the sight
 * detector saw and takes one point of health from each living enemy. Two further tests use the
 * same scene for a pooled explosion's lifetime and for the avatar's reach flag.
 */
#include "CombatFixture.h"
#include "SoundScene.h"
#include "TempContent.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sight/SightDetectSystem.h"
#include "game/foundation/PoolUtils.h"
#include "game/gameplay/avatar/Explosion.h"
#include "game/gameplay/avatar/Gun.h"
#include "game/gameplay/avatar/SteveAttack.h"
#include "game/gameplay/enemies/SphereCast.h"

#include <algorithm>

namespace {

using engine::GameObject;

// A gun looking down +z from the origin, with its flash and source, on the authored sound
// service with sound switched on; shots are counted by the clip heard.
class GunScene : public test::SoundScene {
protected:
    GunScene() {
        SwitchOn();
        GameObject& object = world.CreateObject("Gun");
        // Inactive while it is assembled, so the fire period cannot begin before all references
        // are set.
        object.SetActive(false);
        sight = &object.AddComponent<Zorvath::Framework::SightDetectSystem>();
        // With the line of sight check off, an enemy standing behind another is still seen, so one
        // volley can reach several in depth.
        sight->lineOfSight = false;
        GameObject& flashObject = world.CreateObject("MuzzleFlash", &object);
        flashObject.SetActive(false);
        flash = &flashObject.AddComponent<engine::ParticleSystem>();
        gun = &object.AddComponent<Gun>();
        gun->Sight = sight;
        gun->FireRate = 0.5f;
        gun->MuzzleFlash = flash;
        gun->Source = &object.AddComponent<engine::AudioSource>();
        gun->Clip = engine::AudioClips::Find("sfx_shoot");
    }
    // Counts from the start of the scene, not since the last call, so expected values add up over
    // a test.
    int Shots() {
        const std::vector<std::string> heard = Heard();
        return static_cast<int>(std::count(heard.begin(), heard.end(), "sfx_shoot"));
    }
    // A Ref turns false once its object is destroyed, which makes it usable after the death where
    // a plain reference is not.
    static bool Gone(const engine::Ref<GameObject>& object) { return !object; }

    test::CombatWorld combat{world};
    Zorvath::Framework::SightDetectSystem* sight = nullptr;
    engine::ParticleSystem* flash = nullptr;
    Gun* gun = nullptr;
};

TEST_F(GunScene, TwoEnemiesOfTwoPointsDieAtTheSecondVolleyAndAreGoneASecondLater) {
    EnemyFight& left = combat.MakeEnemy("Left", {-1.0f, 0.0f, 5.0f});
    EnemyFight& right = combat.MakeEnemy("Right", {1.0f, 0.0f, 5.0f});
    const engine::Ref<GameObject> leftObject = &left.gameObject(), rightObject = &right.gameObject();
    gun->gameObject().SetActive(true);
    // 29 frames is one frame short of the 0.5 s period.
    world.StepFrames(29);
    EXPECT_EQ(Shots(), 0) << "the first volley comes one period after enabling";
    EXPECT_FALSE(flash->gameObject().activeSelf());
    world.StepFrames(1);  // 0.5 s
    EXPECT_EQ(Shots(), 2);
    EXPECT_TRUE(flash->gameObject().activeSelf());
    EXPECT_FALSE(left.IsDeath());
    // Second volley: each enemy goes from 2 points to 1 to 0, and the total is two volleys of two
    // shots.
    world.StepFrames(30);  // 1.0 s
    EXPECT_EQ(Shots(), 4);
    EXPECT_TRUE(left.IsDeath());
    EXPECT_TRUE(right.IsDeath());
    EXPECT_EQ(combat.record.floatTexts, (std::vector<std::string>{}))
        << "no pool here: no \"-1\" to show, and nothing breaks";
    // Now 1.9 s: the volley due at 1.5 s found only dead enemies. The step after it takes the time
    // since the deaths to 1.05 s, past the second they remain.
    combat.StepSeconds(0.9);
    EXPECT_EQ(Shots(), 4) << "dead enemies still in sight are skipped";
    EXPECT_FALSE(Gone(leftObject));
    combat.StepSeconds(0.15);
    EXPECT_TRUE(Gone(leftObject));
    EXPECT_TRUE(Gone(rightObject));
}

TEST_F(GunScene, AnEmptyViewAndThingsWithoutHealthAreSilent) {
    GameObject& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({0.0f, 0.0f, 3.0f});
    wall.AddComponent<engine::BoxCollider>();
    gun->gameObject().SetActive(true);
    combat.StepSeconds(2.0);
    // The detector does see the wall, so the silence comes from its lack of health and not from an
    // empty list.
    EXPECT_EQ(sight->inSightList().size(), 1u);
    EXPECT_EQ(Shots(), 0);
    EXPECT_FALSE(flash->gameObject().activeSelf());
}

TEST_F(GunScene, TheGunFiresOnlyWhileActiveAndRestartsItsPeriodWhenEnabledAgain) {
    EnemyFight& enemy = combat.MakeEnemy("Enemy", {0.0f, 0.0f, 5.0f}, 10);
    gun->gameObject().SetActive(true);
    world.StepFrames(30);
    EXPECT_EQ(Shots(), 1);
    gun->gameObject().SetActive(false);
    combat.StepSeconds(2.0);
    EXPECT_EQ(Shots(), 1);
    // Makes the pause 130 frames, not a multiple of 30. A period that ran on through the pause
    // would fire 20 frames after enabling, inside the 29 silent frames checked below.
    world.StepFrames(10);
    gun->gameObject().SetActive(true);
    world.StepFrames(29);
    EXPECT_EQ(Shots(), 1);
    world.StepFrames(1);
    EXPECT_EQ(Shots(), 2);
    // Two single hits from 10 leave 8.
    EXPECT_EQ(enemy.gameObject().GetComponent<EnemyTakeDamage>()->Health, 8);
}

TEST_F(GunScene, AVolleyWalksTheViewItStartedWith) {
    // The nearest enemy dies at the first hit, and its death (through the gold it pays)
    // destroys the second and makes the detector look again: the volley still hits the third
    // once and skips the destroyed one.
    EnemyFight& first = combat.MakeEnemy("First", {0.0f, 0.0f, 3.0f}, 1);
    EnemyFight& second = combat.MakeEnemy("Second", {1.0f, 0.0f, 4.0f});
    EnemyFight& third = combat.MakeEnemy("Third", {-1.0f, 0.0f, 5.0f});
    const engine::Ref<GameObject> secondObject = &second.gameObject();
    // Replaces the outlet for paid gold, so this code runs inside the volley, between the hit on
    // the first enemy and the hits on the rest.
    CombatOutlets::UpdateGold = [&](int) {
        engine::Destroy(secondObject.Get());
        sight->Refresh();
        // The dying first enemy and the third remain; the destroyed one has left the list.
        EXPECT_EQ(sight->inSightList().size(), 2u);
    };
    gun->gameObject().SetActive(true);
    // One step lets the detector fill its list before the volley that depends on it.
    world.StepFrames(1);
    ASSERT_EQ(sight->inSightList().size(), 3u);
    world.StepFrames(29);
    EXPECT_TRUE(first.IsDeath());
    // Hit once, from 2 points to 1. A volley that started over on the refreshed list would take
    // more.
    EXPECT_EQ(third.gameObject().GetComponent<EnemyTakeDamage>()->Health, 1);
    EXPECT_EQ(Shots(), 2);
}

TEST_F(GunScene, AnExplosionGoesBackToItsPoolAfterItsTimeCountedFromTheLatestSpawn) {
    test::TempContent content;
    content.Write("resources/fx/vfx_tnt_explosion.json",
                  R"({"root": {"name": "vfx_tnt_explosion", "components": [{"type": "Explosion", "TimeDestroy": 1.0}]}})");
    combat.MakePool({"fx/vfx_tnt_explosion"});
    const glm::quat unrotated(1.0f, 0.0f, 0.0f, 0.0f);
    engine::Transform* effect = Quillon::PoolUtils::Spawn("vfx_tnt_explosion", glm::vec3(0.0f), unrotated);
    ASSERT_NE(effect, nullptr);
    combat.StepSeconds(0.6);
    // Given back by hand with 0.4 s of its countdown left, so a stale countdown would fall into
    // the next spawn.
    Quillon::PoolUtils::Despawn(effect);
    ASSERT_EQ(Quillon::PoolUtils::Spawn("vfx_tnt_explosion", glm::vec3(0.0f), unrotated), effect) << "reused";
    // 1.2 s after the first spawn but only 0.6 s after the second; the first countdown would have
    // ended by now.
    combat.StepSeconds(0.6);
    EXPECT_TRUE(effect->gameObject().activeSelf()) << "the first countdown was dropped with its spawn";
    // 1.05 s after the second spawn. The object goes back to the pool inactive and is not
    // destroyed, so the pointer can still be read.
    combat.StepSeconds(0.45);
    EXPECT_FALSE(effect->gameObject().activeSelf());
}

TEST_F(GunScene, TheAvatarsReachFlagFollowsItsProbe) {
    GameObject& avatar = world.CreateObject("Avatar");
    GameObject& probeObject = world.CreateObject("Reach", &avatar);
    auto& probe = probeObject.AddComponent<SphereCast>();
    probe.Radius = 1.0f;
    auto& attack = avatar.AddComponent<SteveAttack>();
    attack.CastAttack = &probe;
    // Both copies of the handler run on each report, so the flag must come out right when it is
    // set twice.
    avatar.SetActive(false);
    avatar.SetActive(true);  // a second enabling adds a second copy of the same handler
    world.StepFrames(2);
    EXPECT_FALSE(attack.IsCanAttack());
    GameObject& crate = world.CreateObject("Crate");
    crate.transform().SetPosition({0.0f, 0.0f, 0.5f});
    crate.AddComponent<engine::BoxCollider>();
    world.StepFrames(2);
    EXPECT_TRUE(attack.IsCanAttack());
    // Moves the crate from inside the probe's radius of 1 to 5 units away, so the flag must also
    // fall again.
    crate.transform().SetPosition({0.0f, 0.0f, 5.0f});
    world.StepFrames(2);
    EXPECT_FALSE(attack.IsCanAttack());
}

} // namespace
