/*
 * Drives pooled spawning and plain prefab loading against a live engine::World, with templates
 * written as JSON into temporary content. The Pools fixture sets up two SpawnPool objects that
 * PoolUtils reaches by name; its tests spawn, despawn and step frames, then read the object's
 * active state and the pool's idle count. The Prefabs fixture has no pool and looks at the name,
 * parent, placement and active state of the copies PrefapUtils makes. Time moves only when a test
 * steps the world, so a delayed despawn can be pinned to one exact frame.
 */
#include "TempContent.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/PrefapUtils.h"
#include "game/foundation/SpawnPool.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Transform;
using Quillon::PoolUtils;
using Quillon::PrefapUtils;
using Quillon::SpawnPool;

// Counts how often its object was switched on.
class Marker : public engine::Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};
// Sits on none of the templates, so a typed spawn that asks for it has nothing to return.
class Absent : public engine::Component {};

// The glm constructor takes w first, so this is the rotation that turns nothing.
const glm::quat kIdentity(1, 0, 0, 0);

// Each test gets its own world with one pool for effects and one for sounds, both still without
// instances.
class Pools : public ::testing::Test {
protected:
    Pools() {
        engine::Log::SetConsoleEnabled(false);
        RegisterFoundationTypes();
        // The name must equal the "type" string in the JSON below, which is how a template's
        // component finds its class.
        engine::RegisterComponent<Marker>("test.Marker");
        content.Write("resources/fx/vfx_coin.json",
                      R"({"root": {"name": "vfx_coin", "components": [{"type": "test.Marker"}]}})");
        content.Write("resources/fx/sound_pool.json", R"({"root": {"name": "sound_pool"}})");
        content.Write("resources/fx/fireball.json",
                      R"({"root": {"name": "fireball", "components": [{"type": "test.Marker"}]}})");
        // The pool name is the key: plain Spawn reaches "Pools" and SpawnSound reaches
        // "Pool_Sound". The fireball is listed in neither, which leaves it free for the test that
        // adds a template on first use.
        effects = &MakePool("Pools", {"fx/vfx_coin"});
        sounds = &MakePool("Pool_Sound", {"fx/sound_pool"});
        // This list is static and outlives the world of a test, so entries left by an earlier test
        // would point at objects that are gone.
        PoolUtils::PoolSpawnTempList.clear();
    }

    // The component already exists when its name and templates are filled in, so the pool must not
    // depend on them during its own creation. The returned reference belongs to the world.
    SpawnPool& MakePool(const std::string& name, std::vector<std::string> templates) {
        SpawnPool& pool = world.CreateObject(name).AddComponent<SpawnPool>();
        pool.poolName = name;
        pool.templates = std::move(templates);
        return pool;
    }
    Transform* Coin(glm::vec3 at = glm::vec3(0)) { return PoolUtils::Spawn("vfx_coin", at, kIdentity); }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 0.3 s gives 18 frames even if the multiplication yields 17.999.
    void StepSeconds(double seconds) { world.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Declared before the world so that it is destroyed after it, and the files outlast the
    // objects loaded from them.
    test::TempContent content;
    engine::World world;
    // Borrowed from the world, which owns the pool objects; the pointer is no longer usable once a
    // test destroys that object.
    SpawnPool* effects = nullptr;
    SpawnPool* sounds = nullptr;
};

TEST_F(Pools, ASpawnGivesAnActiveInstanceAtThePoseAndReusesAReturnedOne) {
    glm::quat turned = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    Transform* first = PoolUtils::Spawn("vfx_coin", glm::vec3(1, 2, 3), turned);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_EQ(first->position(), glm::vec3(1, 2, 3));
    // For unit quaternions a dot product of 1 means the same rotation, and comparing it with a
    // tolerance allows for rounding in the stored pose.
    EXPECT_NEAR(glm::dot(first->rotation(), turned), 1.0f, 1e-6f);
    EXPECT_EQ(first->gameObject().parent(), &effects->gameObject());

    Transform* second = Coin();
    EXPECT_NE(second, first) << "an active instance is never handed out twice";

    PoolUtils::Despawn(first);
    Transform* again = Coin(glm::vec3(4, 5, 6));
    EXPECT_EQ(again, first) << "the idle instance is reused";
    EXPECT_EQ(again->position(), glm::vec3(4, 5, 6));
    // One enable comes from the first spawn and one from the reuse, which shows that the object
    // was really switched off in between.
    EXPECT_EQ(again->gameObject().GetComponent<Marker>()->enables, 2) << "reuse switches it on again";
    // Three spawns made only two objects, and the count includes those in use.
    EXPECT_EQ(effects->InstanceCount(), 2);
}

TEST_F(Pools, DespawningTwiceReturnsTheInstanceOnce) {
    Transform* coin = Coin();
    // Capturing starts before the first despawn, so the empty log further down covers both calls.
    engine::LogCapture log;
    PoolUtils::Despawn(coin);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_EQ(effects->IdleCount("vfx_coin"), 1);

    PoolUtils::Despawn(coin);
    EXPECT_EQ(effects->IdleCount("vfx_coin"), 1);
    EXPECT_TRUE(log.Lines().empty()) << "the second despawn is skipped silently";
    // One call takes the idle copy and the other has to make a new one. Had the instance been
    // listed twice, both would return the same pointer.
    EXPECT_NE(Coin(), Coin()) << "one idle copy serves one spawn only";
}

TEST_F(Pools, AnObjectItsOwnerSwitchedOffIsNotHandedBack) {
    Transform* coin = Coin();
    // The object goes inactive without passing through Despawn, so the pool has not listed it as
    // idle. Both the immediate and the delayed form then leave it alone, and the next spawn yields
    // a different object.
    coin->gameObject().SetActive(false);
    PoolUtils::Despawn(coin);
    PoolUtils::Despawn(coin, 0.5f);
    StepSeconds(1.0);
    EXPECT_EQ(effects->IdleCount("vfx_coin"), 0);
    EXPECT_NE(Coin(), coin);
}

TEST_F(Pools, ADelayedDespawnKeepsTheInstanceActiveUntilItsTime) {
    Transform* coin = Coin();
    PoolUtils::Despawn(coin, 0.5f);
    // At 60 frames a second 0.5 s is 30 frames, so the object must survive frame 29 and go on the
    // next one.
    world.StepFrames(29);
    EXPECT_TRUE(coin->gameObject().activeSelf()) << "29 frames are less than 0.5 s";
    world.StepFrames(1);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_EQ(effects->IdleCount("vfx_coin"), 1);
}

TEST_F(Pools, ADelayedDespawnCountsGameTime) {
    Transform* coin = Coin();
    PoolUtils::Despawn(coin, 0.5f);
    // The 120 frames stepped at scale zero add no game time, so the full 0.5 s is still to run
    // when the scale returns to one.
    world.SetTimeScale(0.0);
    StepSeconds(2.0);
    EXPECT_TRUE(coin->gameObject().activeSelf());
    world.SetTimeScale(1.0);
    StepSeconds(0.5);
    EXPECT_FALSE(coin->gameObject().activeSelf());
}

// A late timer must never take back an instance that has been despawned or handed out again.
TEST_F(Pools, AStaleDelayedDespawnLeavesTheInstanceAlone) {
    struct Case {
        const char* name;
        bool respawn;             // spawn again after the early despawn (the idle copy is reused)
        bool secondDelay;         // instead of an early despawn: a second, later delayed despawn
    };
    const Case cases[] = {
        {"despawned early", false, false},
        {"despawned early and spawned again", true, false},
        {"two delayed despawns, spawned again between them", true, true},
    };
    // The cases share one world and one pool, so each must end with its coin idle; the next case
    // then gets that same object back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* coin = Coin();
        PoolUtils::Despawn(coin, 1.0f);
        // Due after 12 frames, so it has already fired when the 18 frames below are over, while
        // the first delay is still pending.
        if (c.secondDelay) PoolUtils::Despawn(coin, 0.2f);
        StepSeconds(0.3);
        if (!c.secondDelay) PoolUtils::Despawn(coin);
        EXPECT_FALSE(coin->gameObject().activeSelf());
        EXPECT_EQ(effects->IdleCount("vfx_coin"), 1);
        if (c.respawn) {
            ASSERT_EQ(Coin(), coin) << "the same object comes back for the new spawn";
        }
        // This brings the time since the spawn to 1.3 s, past the 1.0 s of the first delay. If
        // that timer went by the object alone, it would switch off the new spawn.
        StepSeconds(1.0);  // the first delayed despawn falls due
        EXPECT_EQ(coin->gameObject().activeSelf(), c.respawn) << "the new spawn is untouched";
        EXPECT_EQ(effects->IdleCount("vfx_coin"), c.respawn ? 0 : 1) << "never listed idle twice";
        // Returns the coin in the cases that spawned it again; in the first case it is already
        // inactive and the call changes nothing.
        PoolUtils::Despawn(coin);
        StepSeconds(0.1);
    }
}

TEST_F(Pools, TypedSpawnsGiveTheComponentOnTheInstanceOrNone) {
    Marker* marker = PoolUtils::Spawn<Marker>("vfx_coin", glm::vec3(0), kIdentity);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->gameObject().activeSelf());
    EXPECT_EQ(PoolUtils::Spawn<Absent>("vfx_coin", glm::vec3(0), kIdentity), nullptr);
}

TEST_F(Pools, ATemplateReferenceJoinsThePoolOnItsFirstSpawn) {
    const engine::Template* fireball = engine::Resources::Load("fx/fireball");
    ASSERT_NE(fireball, nullptr);
    Marker* first = PoolUtils::Spawn<Marker>(*fireball, glm::vec3(0, 1, 0), kIdentity);
    ASSERT_NE(first, nullptr);
    // No pool lists this template, yet its instance can be despawned and is handed out again
    // below, so the first spawn must have registered it.
    PoolUtils::Despawn(&first->transform(), 10.0f);
    StepSeconds(10.0);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(PoolUtils::Spawn<Marker>(*fireball, glm::vec3(0), kIdentity), first);
}

TEST_F(Pools, SoundsUseTheirOwnPool) {
    Transform* player = PoolUtils::SpawnSound("sound_pool", glm::vec3(0), kIdentity);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().parent(), &sounds->gameObject());
    // Shows that the sound spawn did not touch the effects pool.
    EXPECT_EQ(effects->InstanceCount(), 0);
    PoolUtils::DespawnSound(player, 2.0f);
    StepSeconds(2.0);
    EXPECT_EQ(sounds->IdleCount("sound_pool"), 1);
}

TEST_F(Pools, AMissingPoolOrTemplateGivesNoneWithAnErrorNamingIt) {
    engine::LogCapture log;
    EXPECT_EQ(PoolUtils::Spawn("Coin_Claim", glm::vec3(0), kIdentity), nullptr);
    EXPECT_TRUE(log.Contains("pool \"Pools\" has no template named \"Coin_Claim\""));
    EXPECT_EQ(PoolUtils::SpawnByKey("Pool_Fx", "vfx_coin", glm::vec3(0), kIdentity), nullptr);
    EXPECT_TRUE(log.Contains("no pool named \"Pool_Fx\""));

    // No frame is stepped between the destroy and the next spawn, so the lookup by name must
    // notice the loss at once and not return a remembered pool.
    engine::Destroy(&effects->gameObject());
    EXPECT_EQ(Coin(), nullptr) << "a destroyed pool is no longer found";
}

TEST_F(Pools, AnObjectThePoolDidNotSpawnIsRefusedWithAWarning) {
    GameObject& stray = world.CreateObject("stray");
    engine::LogCapture log;
    PoolUtils::Despawn(&stray.transform());
    // A refusal leaves the object as it was; only the warning tells the caller.
    EXPECT_TRUE(stray.activeSelf());
    EXPECT_TRUE(log.Contains("pool \"Pools\" did not spawn \"stray\""));
}

TEST_F(Pools, ClearTempReturnsOnlyTheListedInstancesStillActive) {
    // Clearing an empty list is allowed and does nothing.
    PoolUtils::ClearTemp();
    EXPECT_TRUE(PoolUtils::PoolSpawnTempList.empty());
    EXPECT_EQ(effects->IdleCount("vfx_coin"), 0);

    Transform* off = Coin();
    Transform* on = Coin();
    // Despawned before it is listed, so it is idle and on the temp list at the same time.
    // ClearTemp must skip it: one idle copy plus the active one makes 2, and a second listing
    // would make 3.
    PoolUtils::Despawn(off);
    PoolUtils::AddTemp(off);
    PoolUtils::AddTemp(on);
    PoolUtils::ClearTemp();
    EXPECT_FALSE(on->gameObject().activeSelf());
    EXPECT_EQ(effects->IdleCount("vfx_coin"), 2) << "the inactive one is not listed idle a second time";
    EXPECT_TRUE(PoolUtils::PoolSpawnTempList.empty());
}

TEST_F(Pools, APlainCopyIsDestroyedAfterItsDurationOnly) {
    const engine::Template* fireball = engine::Resources::Load("fx/fireball");
    ASSERT_NE(fireball, nullptr);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The
    // second copy gets no duration and so has to outlive the first.
    engine::Ref<GameObject> timed = PoolUtils::SpawnInstantiate(*fireball, glm::vec3(1, 0, 0), kIdentity, 1.0f);
    engine::Ref<GameObject> kept = PoolUtils::SpawnInstantiate(*fireball, glm::vec3(2, 0, 0), kIdentity);
    ASSERT_TRUE(timed && kept);
    EXPECT_EQ(timed->parent(), nullptr);
    world.StepFrames(59);
    EXPECT_TRUE(timed);
    world.StepFrames(1);
    EXPECT_FALSE(timed);
    StepSeconds(5.0);
    EXPECT_TRUE(kept);
}

// Both templates have a root name that differs from their file name, so a copy's name reveals
// whether it came from the path or from the JSON.
class Prefabs : public ::testing::Test {
protected:
    Prefabs() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterComponent<Marker>("test.Marker");
        content.Write("resources/Lesson_0_0.json",
                      R"({"root": {"name": "LessonRoot", "position": [1, 2, 3], "components": [{"type": "test.Marker"}]}})");
        content.Write("resources/levels/Lesson_1_2.json", R"({"root": {"name": "LessonRoot", "position": [1, 2, 3]}})");
    }
    test::TempContent content;
    engine::World world;
};

// Splitting "levels/Lesson_1_2/" leaves an empty last piece, which must be passed over to reach
// "Lesson_1_2".
TEST_F(Prefabs, TheCopyIsNamedAfterTheLastNonEmptyPieceOfThePath) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"Lesson_0_0", "Lesson_0_0"},
        {"levels/Lesson_1_2", "Lesson_1_2"},
        {"levels/Lesson_1_2/", "Lesson_1_2"},
        {"levels//Lesson_1_2", "Lesson_1_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GameObject* copy = PrefapUtils::LoadPrefab(c.path, true, nullptr);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), c.name);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), nullptr);
    }
}

TEST_F(Prefabs, ACopyAskedInactiveIsInactiveWhenTheCallReturns) {
    GameObject* copy = PrefapUtils::LoadPrefab("Lesson_0_0", false, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    // No frame has been stepped, so the copy cannot rely on a later update to be switched off.
    EXPECT_FALSE(copy->activeInHierarchy());
}

TEST_F(Prefabs, TheParentKeepsTheCopysWorldPlacement) {
    GameObject& holder = world.CreateObject("holder");
    holder.transform().SetPosition(glm::vec3(10, 0, 0));
    GameObject* copy = PrefapUtils::LoadPrefab("Lesson_0_0", true, &holder.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &holder);
    // The world position stays at the template's (1, 2, 3) although the holder stands at x = 10,
    // so the copy's local x has to become -9.
    EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));

    // Here the position is given by the caller and is again a world position: (0, 5, 0), not
    // shifted by the holder. The single scale number applies to all three local axes.
    GameObject* placed = PrefapUtils::LoadPrefab("Lesson_0_0", true, &holder.transform(), 2.0f, glm::vec3(0, 5, 0));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().localScale(), glm::vec3(2.0f));
    EXPECT_EQ(placed->transform().position(), glm::vec3(0, 5, 0));
}

TEST_F(Prefabs, AMissingPathMakesNothingAndLogsNothing) {
    engine::LogCapture log;
    // The object count would expose a half-made copy left behind by a failed load, which the null
    // result alone would not.
    std::size_t before = world.objectCount();
    EXPECT_EQ(PrefapUtils::LoadPrefab("Lesson_9_9", true, nullptr), nullptr);
    EXPECT_EQ(PrefapUtils::LoadPrefab<Marker>("levels/Nothing", true, nullptr), nullptr);
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Prefabs, TheTypedFormGivesTheComponentOfTheCopy) {
    Marker* marker = PrefapUtils::LoadPrefab<Marker>("Lesson_0_0", true, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject().name(), "Lesson_0_0");
    // The path exists but its template carries no Marker, so the typed form still gives null.
    EXPECT_EQ(PrefapUtils::LoadPrefab<Marker>("levels/Lesson_1_2", true, nullptr), nullptr);
}

} // namespace
