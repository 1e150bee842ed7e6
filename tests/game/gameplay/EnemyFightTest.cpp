/*
 * Steps enemies and an avatar through short fights and checks when targets are taken, strikes
 * land, rewards are paid and dead enemies vanish. The fixture puts the avatar's body on a layer of
 * its own, and Chaser gives an enemy a probe that sees just that layer. An enemy has no target
 * during its first second, so the tests wait that long before they expect a strike. Rewards and
 * float texts are read from the combat fixture's record, strikes and death notices from callbacks
 * the tests add.
 */
#include "CombatFixture.h"
#include "TempContent.h"

#include "engine/nav/NavAgent.h"
#include "engine/physics/Contact.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/gameplay/enemies/Enemy.h"
#include "game/gameplay/enemies/SphereCast.h"

namespace {

using engine::GameObject;

// As a mask this is 1 << 8 = 256, the value the zombie template further down writes out as a
// number.
constexpr int kAvatarLayer = 8;
constexpr float kFrame = 1.0f / 60.0f;

// An avatar at the origin and pooled coins and float texts to spawn.
class Fight : public ::testing::Test {
protected:
    Fight() {
        content.Write("resources/fx/Coin_Claim.json", R"({"root": {"name": "Coin_Claim"}})");
        content.Write("resources/fx/FloatText.json", R"({"root": {"name": "FloatText"}})");
        combat.MakePool({"fx/Coin_Claim", "fx/FloatText"});
        GameModels::CurrentLessonId = 0;  // a revival here grants no immunity
        avatar = &combat.MakeAvatar();
        // The layer goes on the body's object, whose transform is also what an enemy reports as
        // its target.
        avatar->ThirdPersonBody->gameObject().SetLayer(kAvatarLayer);
    }

    // A chaser at `at` whose probe reaches `radius` around it and sees only the avatar.
    EnemyFight& Chaser(glm::vec3 at, float radius = 1.5f) {
        EnemyFight& enemy = combat.MakeEnemy("Chaser", at);
        // As a child of the enemy the probe moves along with it, so its reach is measured from
        // where the enemy stands now.
        GameObject& reach = world.CreateObject("Reach", &enemy.gameObject());
        auto& probe = reach.AddComponent<SphereCast>();
        probe.Radius = radius;
        probe.Mask = 1 << kAvatarLayer;
        enemy.CastAttack = &probe;
        enemy.AttackTime = 0.5f;
        return enemy;
    }
    engine::Transform& Body() { return *avatar->ThirdPersonBody.Get(); }

    engine::World world;
    test::TempContent content;
    test::CombatWorld combat{world};
    SteveController* avatar = nullptr;
};

TEST_F(Fight, TheFirstStrikeComesAtOnceThenAtMostOnePerAttackTime) {
    Chaser({0.0f, 0.0f, 1.0f});
    std::vector<float> strikes;
    world.StepFrames(1);
    // The callback refers to the local strike list, so it may fire only while this test runs.
    PlayerCallback::Instance()->PlayerDeathCallback.Add([&] {
        strikes.push_back(engine::Time::time());
        avatar->Reborn();  // back at once, so every strike finds it alive
    });
    combat.StepSeconds(0.95);
    EXPECT_TRUE(strikes.empty()) << "no target during the first second";
    // About 3.02 s have passed by now. Strikes fall near 1.0, 1.5, 2.0, 2.5 and 3.0 s, but each
    // waits for a frame to come round, so only four are demanded.
    combat.StepSeconds(2.05);
    ASSERT_GE(strikes.size(), 4u);
    EXPECT_LE(strikes.front(), 1.0f + 2.0f * kFrame) << "the first strike as soon as there is a target";
    for (std::size_t i = 1; i < strikes.size(); ++i) {
        // A gap may not fall below 0.5 s except for float rounding, and may run over by a frame or
        // so, up to 0.525 s, because strikes happen on whole frames.
        EXPECT_GT(strikes[i] - strikes[i - 1], 0.5f - 1e-4f) << "strike " << i;
        EXPECT_LT(strikes[i] - strikes[i - 1], 0.5f + 1.5f * kFrame) << "strike " << i;
    }
    const std::size_t before = strikes.size();
    Body().SetPosition({0.0f, 0.0f, -10.0f});
    // Twice the attack time, so a strike is overdue and only the distance holds it back.
    combat.StepSeconds(1.0);
    EXPECT_EQ(strikes.size(), before) << "nothing within reach";
    Body().SetPosition(glm::vec3(0.0f));
    world.StepFrames(2);
    EXPECT_EQ(strikes.size(), before + 1) << "back within reach long after the last strike: at once";
}

TEST_F(Fight, AChaserWalksUpToTheAvatarAndStrikesIt) {
    combat.MakeGround();
    EnemyFight& enemy = Chaser({0.0f, 0.0f, 10.0f});
    auto& agent = enemy.gameObject().AddComponent<engine::NavAgent>();
    agent.speed = 4.0f;
    // Must be less than the probe's radius of 1.5, or the chaser would halt before the avatar is
    // within reach.
    agent.stoppingDistance = 1.0f;
    // One second without a target leaves about half a second of walking: at speed 4 that is 2
    // units at most, far from the 8.5 needed to strike.
    combat.StepSeconds(1.5);
    EXPECT_FALSE(avatar->IsDeath());
    EXPECT_LT(enemy.transform().position().z, 10.0f) << "on its way once it has a target";
    combat.StepSeconds(4.0);
    EXPECT_TRUE(avatar->IsDeath());
    const glm::vec3 apart = enemy.transform().position() - Body().position();
    // Height is left out, as only the distance along the ground matters here.
    EXPECT_LT(glm::length(glm::vec2(apart.x, apart.z)), 2.5f) << "it stands about its probe's reach from the body";
}

TEST_F(Fight, TheChaserForgetsTheDeadAvatarAndTakesItAgainWithinASecondOfItsRevival) {
    // At 20 units the probe cannot touch the avatar, so it dies and revives only when the test
    // says so.
    EnemyFight& enemy = Chaser({0.0f, 0.0f, 20.0f});
    combat.StepSeconds(0.95);
    EXPECT_EQ(enemy.Target(), nullptr);
    combat.StepSeconds(0.1);
    EXPECT_EQ(enemy.Target(), &Body());
    avatar->Death();
    world.StepFrames(1);
    EXPECT_EQ(enemy.Target(), nullptr);
    combat.StepSeconds(2.0);
    EXPECT_EQ(enemy.Target(), nullptr) << "not while the avatar is dead";
    avatar->Reborn();
    // A full second is the longest the chaser may take to find the revived avatar.
    combat.StepSeconds(1.0);
    EXPECT_EQ(enemy.Target(), &Body());
}

TEST_F(Fight, DeathComesOnceWithItsRewardAndItsNoticeATenthOfASecondLater) {
    EnemyFight& enemy = Chaser({0.0f, 0.0f, 20.0f});
    enemy.CoinReward = 7;
    auto& agent = enemy.gameObject().AddComponent<engine::NavAgent>();
    std::vector<float> notices;
    enemy.DeathCallback.Add([&] { notices.push_back(engine::Time::time()); });
    world.StepFrames(1);
    const float diedAt = engine::Time::time();
    enemy.Death();
    // The second call must pay no gold, throw no coins and send no further notice.
    enemy.Death();
    EXPECT_TRUE(enemy.IsDeath());
    EXPECT_EQ(combat.record.gold, std::vector<int>{7});
    EXPECT_EQ(combat.record.coins, EnemyFight::CoinBurst);
    EXPECT_TRUE(agent.isStopped);
    EXPECT_EQ(agent.speed, 0.0f);
    combat.StepSeconds(0.05);
    EXPECT_TRUE(notices.empty());
    combat.StepSeconds(0.1);
    ASSERT_EQ(notices.size(), 1u);
    // The notice is due 0.1 s after death, give or take a frame, hence nothing at 0.05 s and one
    // entry at 0.15 s.
    EXPECT_NEAR(notices[0] - diedAt, 0.1f, kFrame);
    combat.StepSeconds(1.0);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(combat.record.gold.size(), 1u);
}

TEST_F(Fight, HitsCostAPointEachWithAMinusOneAndTheLastDestroysTheEnemyASecondLater) {
    EnemyFight& enemy = Chaser({0.0f, 0.0f, 20.0f});
    auto* health = enemy.gameObject().GetComponent<EnemyTakeDamage>();
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    const engine::Ref<GameObject> object = &enemy.gameObject();
    world.StepFrames(1);
    health->TakeDamage();
    // The enemy starts with two points, so the first hit leaves one and the second kills.
    EXPECT_EQ(health->Health, 1);
    EXPECT_FALSE(enemy.IsDeath());
    EXPECT_EQ(combat.record.floatTexts, std::vector<std::string>{"-1"});
    health->TakeDamage();
    EXPECT_TRUE(enemy.IsDeath());
    health->TakeDamage();
    EXPECT_EQ(health->Health, 0) << "a hit on a dead enemy changes nothing";
    EXPECT_EQ(combat.record.floatTexts.size(), 2u) << "and shows no \"-1\"";
    // The object must last 0.95 s after the fatal hit and be gone at about 1.05 s.
    combat.StepSeconds(0.95);
    EXPECT_TRUE(object);
    combat.StepSeconds(0.1);
    EXPECT_FALSE(object);
}

TEST_F(Fight, SpeedReachesTheAgentOfAFreshCopyBeforeItsFirstFrame) {
    GameObject& object = world.CreateObject("Fresh");
    auto& agent = object.AddComponent<engine::NavAgent>();
    auto& enemy = object.AddComponent<EnemyFight>();
    // No frame has been stepped yet, so SetSpeed has to reach the agent without relying on
    // anything done in the first frame.
    enemy.SetSpeed(4.0f);
    EXPECT_EQ(agent.speed, 4.0f);
    GameObject& bare = world.CreateObject("Bare");
    bare.AddComponent<EnemyFight>().SetSpeed(4.0f);  // no agent: nothing to set
    world.StepFrames(1);
}

TEST_F(Fight, TheTouchHazardKillsOnlyThePlayer) {
    GameObject& hazard = world.CreateObject("Hazard");
    auto& enemy = hazard.AddComponent<Enemy>();
    enemy.StartAnimation = GameEnum::EnemyAnimationType::Run;
    world.StepFrames(1);
    GameObject& crate = world.CreateObject("Crate");
    engine::Contact contact;
    // Only the touched object is filled in, and the handler is called directly. The crate goes
    // first, because once the avatar is dead a harmless touch could no longer be told from a
    // deadly one.
    contact.gameObject = &crate;
    enemy.OnCollideBegin(contact);
    EXPECT_FALSE(avatar->IsDeath());
    contact.gameObject = &Body().gameObject();
    enemy.OnCollideBegin(contact);
    EXPECT_TRUE(avatar->IsDeath());
}

TEST_F(Fight, AZombieTemplateReadsItsFieldsAndAWrongFieldIsRefusedByName) {
    // The fight component names its probe by an id that appears only later, in a child, so
    // references have to resolve across the whole tree and in either direction.
    content.Write("resources/enemies/Zombie.json", R"({"root": {
        "name": "Zombie", "tag": "Enemy", "id": "zombie",
        "components": [
            {"type": "engine.NavAgent", "speed": 3.0},
            {"type": "EnemyFight", "id": "fight", "CastAttack": {"ref": "reachProbe"}, "AttackTime": 0.75, "CoinReward": 5},
            {"type": "EnemyTakeDamage", "Enemy": {"ref": "fight"}, "Health": 3}],
        "children": [{"name": "Reach", "components": [
            {"type": "SphereCast", "id": "reachProbe", "Radius": 1.25, "Mask": 256, "IsDebug": true,
             "ColorDebug": [0, 1, 0, 1]}]}]}})");
    content.Write("resources/enemies/Broken.json", R"({"root": {
        "name": "Broken", "components": [{"type": "EnemyFight", "AttackSpeed": 1.0}]}})");
    const engine::Template* prefab = engine::Resources::Load("enemies/Zombie");
    ASSERT_NE(prefab, nullptr);
    GameObject* zombie = engine::Instantiate(*prefab);
    ASSERT_NE(zombie, nullptr);
    auto* enemy = zombie->GetComponent<EnemyFight>();
    auto* health = zombie->GetComponent<EnemyTakeDamage>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(enemy->AttackTime, 0.75f);
    EXPECT_EQ(enemy->CoinReward, 5);
    // The link must lead to this copy's own fight component.
    EXPECT_EQ(health->Enemy.Get(), enemy);
    EXPECT_EQ(health->Health, 3);
    ASSERT_NE(enemy->CastAttack.Get(), nullptr);
    EXPECT_EQ(enemy->CastAttack->Radius, 1.25f);
    EXPECT_EQ(enemy->CastAttack->Mask, 256);

    engine::LogCapture log;
    const engine::Template* broken = engine::Resources::Load("enemies/Broken");
    // The refusal may come on loading or on instantiating; both end in a null copy, and the log
    // has to name the unknown field.
    GameObject* copy = broken ? engine::Instantiate(*broken) : nullptr;
    EXPECT_EQ(copy, nullptr);
    EXPECT_TRUE(log.Contains("AttackSpeed"));
}

} // namespace
