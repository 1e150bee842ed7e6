/*
 * Builds a small fight level in code and drives it through its rules: crates found, the safe zone
 * opened, chasers killed and the win announced. Tests add crates and chasers before the first
 * step, because the level reports its totals when it starts. Most of them then call the overlap
 * handlers directly with a chosen collider, and one lets physics produce the entry. Results are
 * read from the combat world's record of crate counts, steps, gold and finish calls, and from the
 * effects present in the world.
 */
#include "CombatFixture.h"
#include "TempContent.h"

#include "engine/nav/NavAgent.h"
#include "game/gameplay/lessons/Item_SafeZone.h"
#include "game/gameplay/lessons/Item_Tnt.h"
#include "game/gameplay/lessons/LevelFight.h"

#include <numeric>

namespace {

using engine::GameObject;

// A fight level: the avatar away from its start point, crates, chasers on agents, the safe
// zone switched off, and pooled effects.
class FightLevel : public ::testing::Test {
protected:
    // Nothing is stepped here, so a test can still fill the level's lists or clear its references
    // before start-up code runs. The effect files are written before the pool that names them is
    // made.
    FightLevel() {
        // Each file holds a root with a name and no components, such as {"root": {"name":
        // "vfx_coin"}}. With no component to time it out, a spawned effect stays to be counted.
        for (const char* fx : {"vfx_coin", "vfx_tnt_explosion"})
            content.Write(std::string("resources/fx/") + fx + ".json",
                          std::string(R"({"root": {"name": ")") + fx + R"("}})");
        combat.MakePool({"fx/vfx_coin", "fx/vfx_tnt_explosion"});
        avatar = &combat.MakeAvatar({5.0f, 0.0f, 5.0f});
        GameObject& root = world.CreateObject("LevelFight");
        level = &root.AddComponent<LevelFight>();
        start = &world.CreateObject("StevePosition", &root).transform();
        level->StevePosition = start;
        GameObject& zone = world.CreateObject("SafeZone", &root);
        // Switched off before the component is added, so the zone begins closed.
        zone.SetActive(false);
        safeZone = &zone.AddComponent<Item_SafeZone>();
        level->SafeZone = &zone;
    }

    // Call it before the first step: the total the level reports at its start comes from this
    // list.
    Item_Tnt& Crate() {
        GameObject& object = world.CreateObject("Tnt");
        object.AddComponent<engine::BoxCollider>().isTrigger = true;
        auto& tnt = object.AddComponent<Item_Tnt>();
        level->TntList.push_back(&tnt);
        return tnt;
    }
    // The agent is added here because the speed-up test reads its speed from each chaser. The
    // reward sets what the chaser's death pays, which lets a test tell two deaths apart by amount.
    EnemyFight& Chaser(int reward) {
        EnemyFight& enemy = combat.MakeEnemy("Chaser", {0.0f, 0.0f, 20.0f});
        enemy.gameObject().AddComponent<engine::NavAgent>();
        enemy.CoinReward = reward;
        level->EnemyList.push_back(&enemy);
        return enemy;
    }
    // Dereferences without a check, so the component's object must carry a collider.
    static engine::Collider& ColliderOf(engine::Component& c) {
        return *c.gameObject().GetComponent<engine::Collider>();
    }
    // The player's collider sits on the third-person body and not on the avatar's root object.
    engine::Collider& PlayerCollider() { return *avatar->ThirdPersonBody->gameObject().GetComponent<engine::Collider>(); }
    // Recognises effects by object name, so it counts those present now and not the spawns made so
    // far.
    int Explosions() const {
        int count = 0;
        for (const engine::Transform* t : world.FindAll<engine::Transform>())
            if (t->gameObject().name() == "vfx_tnt_explosion") ++count;
        return count;
    }

    engine::World world;
    test::TempContent content;
    test::CombatWorld combat{world};
    SteveController* avatar = nullptr;
    LevelFight* level = nullptr;
    engine::Transform* start = nullptr;
    Item_SafeZone* safeZone = nullptr;
};

TEST_F(FightLevel, CratesCountUpAndTheLastOpensTheSafeZone) {
    Item_Tnt* crates[] = {&Crate(), &Crate(), &Crate()};
    Chaser(1);
    world.StepFrames(1);
    EXPECT_EQ(avatar->CurrentCheckPoint(), start) << "placed after the avatar's own start-up";
    // The pairs are crates found and crates in total; start-up alone reports 0 of 3.
    EXPECT_EQ(combat.record.tnt, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(combat.record.steps, std::vector<int>{0});
    GameObject& rock = world.CreateObject("Rock");
    // The handler is called directly, so the rock needs no position or contact, only a collider
    // that is not the player's.
    crates[0]->OnOverlapBegin(rock.AddComponent<engine::BoxCollider>());
    EXPECT_EQ(combat.record.tnt.size(), 1u) << "only the player finds a crate";
    for (Item_Tnt* crate : crates) {
        // Checked before each touch, the third included, so only the last crate can be what opens
        // the zone.
        EXPECT_FALSE(safeZone->gameObject().activeSelf());
        crate->OnOverlapBegin(PlayerCollider());
        EXPECT_FALSE(crate->gameObject().activeSelf());
    }
    EXPECT_EQ(combat.record.tnt, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_TRUE(safeZone->gameObject().activeSelf());
    EXPECT_EQ(combat.record.steps, (std::vector<int>{0, 1}));
}

TEST_F(FightLevel, TheSafeZoneExplodesEnemiesOnceAndThePlayerSpeedsEveryEnemyUp) {
    // Left untouched, so the zone's object stays inactive here; the handler is called on the
    // component itself.
    Crate();
    EnemyFight& first = Chaser(3);
    EnemyFight& second = Chaser(4);
    GameObject& decoy = world.CreateObject("Decoy");
    decoy.SetTag("Enemy");
    decoy.AddComponent<engine::BoxCollider>();
    world.StepFrames(1);
    safeZone->OnOverlapBegin(*decoy.GetComponent<engine::BoxCollider>());
    EXPECT_EQ(Explosions(), 0) << "an \"Enemy\" without a chaser is ignored";
    // The same chaser enters twice: its reward of 3 is paid once, while the effect is spawned both
    // times.
    safeZone->OnOverlapBegin(ColliderOf(first));
    safeZone->OnOverlapBegin(ColliderOf(first));
    EXPECT_TRUE(first.IsDeath());
    EXPECT_EQ(combat.record.gold, std::vector<int>{3}) << "two entries, one death";
    EXPECT_EQ(Explosions(), 2) << "the effect at every entry";
    safeZone->OnOverlapBegin(PlayerCollider());
    // No frame has run since the first chaser died, so its object and agent can still be read.
    for (EnemyFight* enemy : {&first, &second})
        EXPECT_EQ(enemy->gameObject().GetComponent<engine::NavAgent>()->speed, 5.0f) << "dead ones too";
}

TEST_F(FightLevel, AChaserRunningIntoTheOpenSafeZoneExplodesThere) {
    combat.MakeGround();
    Item_Tnt& crate = Crate();
    EnemyFight& enemy = Chaser(3);
    enemy.transform().SetPosition({5.0f, 0.0f, 20.0f});
    safeZone->transform().SetPosition({5.0f, 0.0f, 12.0f});
    auto& box = safeZone->gameObject().AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Centred on (5, 0, 12), the trigger spans x 3 to 7 and z 11 to 13, between the chaser's start
    // at z = 20 and the avatar.
    box.size = glm::vec3(4.0f, 4.0f, 2.0f);
    world.StepFrames(1);
    // Opens the zone through the level's own rule. From here the entry must come from the chaser
    // moving into the trigger, as no handler is called for it.
    crate.OnOverlapBegin(PlayerCollider());
    ASSERT_TRUE(safeZone->gameObject().activeSelf());
    combat.StepSeconds(6.0);
    EXPECT_TRUE(enemy.IsDeath());
    // The zone's near edge is at z = 11, so a limit of 9 leaves two units for a body that slid a
    // little.
    EXPECT_GT(enemy.transform().position().z, 9.0f) << "it stays where it died, in the zone";
    EXPECT_EQ(Explosions(), 1);
    EXPECT_FALSE(avatar->IsDeath());
}

TEST_F(FightLevel, TheWinComesASecondAfterTheLastDeathNoticeWithEveryReward) {
    Crate();
    EnemyFight& first = Chaser(3);
    EnemyFight& second = Chaser(4);
    float lastNotice = -1.0f;
    // Takes the time from the notice itself, because the second before the win is counted from
    // there and not from the call to Death().
    second.DeathCallback.Add([&] { lastNotice = engine::Time::time(); });
    world.StepFrames(1);
    safeZone->OnOverlapBegin(ColliderOf(first));
    combat.StepSeconds(2.0);
    // One chaser is still alive, so two seconds after the first death there is no win.
    EXPECT_EQ(combat.record.beforeFinish, 0);
    second.Death();
    combat.StepSeconds(1.0);
    EXPECT_EQ(combat.record.beforeFinish, 0);
    combat.StepSeconds(0.2);
    EXPECT_EQ(combat.record.beforeFinish, 1);
    // The tolerance is one and a half frames, 0.025 s.
    EXPECT_NEAR(combat.record.beforeFinishAt - lastNotice, 1.0f, 1.5f / 60.0f);
    // Sums the payments, 3 + 4 = 7, so their order does not matter.
    EXPECT_EQ(std::accumulate(combat.record.gold.begin(), combat.record.gold.end(), 0), 7);
    // Two more seconds show that the finish is announced once.
    combat.StepSeconds(2.0);
    EXPECT_EQ(combat.record.beforeFinish, 1);
}

TEST_F(FightLevel, MissingContentIsReportedAtStart) {
    engine::LogCapture log;
    // Both references are cleared before the first step, and no crate or chaser was added, so
    // start-up meets all four gaps at once.
    level->StevePosition.Reset();
    level->SafeZone.Reset();
    world.StepFrames(2);
    for (const char* what : {"no enemy", "no crate", "no SafeZone", "no StevePosition"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, what)) << what;
    // The count is still reported with an empty list, as 0 of 0.
    EXPECT_EQ(combat.record.tnt, (std::vector<std::pair<int, int>>{{0, 0}}));
}

} // namespace
