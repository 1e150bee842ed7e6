// Lesson 4 on the real content, for every monster: the zombie lesson of the even monsters and
// the fight level of the odd ones, entered through "GameScene".

#include "RoadPlay.h"
#include "RoutePlayer.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/sight/SightDetectSystem.h"
#include "engine/ui/Text.h"
#include "game/gameplay/avatar/Gun.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/gameplay/enemies/EnemyFight.h"
#include "game/gameplay/enemies/EnemyTakeDamage.h"
#include "game/gameplay/enemies/SphereCast.h"
#include "game/gameplay/lessons/Item_SpawnEnemy.h"
#include "game/gameplay/lessons/LevelFight.h"
#include "game/gameplay/lessons/Lesson_ZombieApocalypse.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Tutorial_Fight.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDied.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using play::RoadPlay;

// The level of lesson 4 for one monster, with what the tests read from it.
class CombatLevel : public RoadPlay {
protected:
    void EnterLesson(int monster) {
        EnterRoad({.lesson = 4, .monster = monster});
        PlayerCallback::Instance()->PlayerDeathCallback.Add([this] { ++deaths; });
        UI_BeforeFinish::Instance()->BeforeFinishCallback.Add([this] { ++interludes; });
    }
    bool Won() const { return UI_BeforeFinish::Instance()->IsShown(); }
    std::string TntText() const {
        const engine::Text* text = UI_Tutorial_Fight::Instance()->TxtNumberTnt.Get();
        return text ? text->text : "(no counter)";
    }

    // Walks the route kept for this level and then holds its ground until the level is won,
    // the pupil dies or the time is up; the walk ends early once the level is won.
    play::RoutePlayer::Outcome Play(const std::string& route, double limitSeconds) {
        play::RoutePlayer player(*world, [this] { Frame(); });
        play::RoutePlayer::Outcome out = player.Walk(play::LoadRoute(route), limitSeconds, {}, [this] { return Won(); });
        for (double t = out.seconds; t < limitSeconds && !Won() && deaths == 0; t += 1.0 / 60.0) Frame();
        return out;
    }

    // The gold a zombie pays, as its template gives it.
    static int ZombieReward() {
        const engine::Template* zombie = engine::Resources::Load("enemies/Zombie");
        if (!zombie) return -1;
        for (const nlohmann::json& c : zombie->root()["components"])
            if (c["type"] == "EnemyFight") return c.value("CoinReward", 0);
        return -1;
    }

    int deaths = 0;
    int interludes = 0;
};

class EveryMonster : public CombatLevel, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMonster, LessonFourStartsItsKindOfLevelWithTheGunOnTheRigAndAMeshForItsEnemies) {
    const int monster = GetParam();
    EnterLesson(monster);
    Seconds(2.5);  // the zombies are out and every enemy has taken its first target
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
    EXPECT_EQ(Lessons(), play::Lines{"Lesson_4_" + std::to_string(monster)});

    Gun* gun = world->FindFirst<Gun>();
    ASSERT_NE(gun, nullptr) << "the rig shows its gun in lesson 4";
    ASSERT_NE(gun->Sight.Get(), nullptr);
    EXPECT_TRUE(world->Service<engine::NavMesh>().built()) << "the first agent frame built the level's mesh";

    // Every enemy the level can field is one the gun can hit and the safe zone can blow up.
    std::vector<EnemyFight*> enemies = world->FindAll<EnemyFight>();
    ASSERT_FALSE(enemies.empty());
    for (EnemyFight* enemy : enemies) {
        EXPECT_TRUE(enemy->gameObject().CompareTag("Enemy"));
        EXPECT_TRUE(engine::InLayerMask(enemy->gameObject().layer(), gun->Sight->layerMask));
        EXPECT_NE(enemy->gameObject().GetComponent<EnemyTakeDamage>(), nullptr);
        EXPECT_NE(enemy->CastAttack.Get(), nullptr);
    }

    if (monster % 2 == 0) {
        auto* lesson = world->FindFirst<Lesson_ZombieApocalypse>();
        ASSERT_NE(lesson, nullptr) << "even monsters play the zombie lesson";
        EXPECT_EQ(world->FindFirst<LevelFight>(), nullptr);
        EXPECT_GE(lesson->SpawnList.size(), 2u);
        EXPECT_EQ(lesson->TotalEnemy(), lesson->Sum()) << "no kill yet";
        EXPECT_EQ(enemies.size(), lesson->SpawnList.size()) << "one zombie per spawner";
    } else {
        auto* level = world->FindFirst<LevelFight>();
        ASSERT_NE(level, nullptr) << "odd monsters play the fight level";
        EXPECT_EQ(world->FindFirst<Lesson_ZombieApocalypse>(), nullptr);
        const int crates = static_cast<int>(level->TntList.size());
        EXPECT_GE(crates, 3);
        EXPECT_EQ(TntText(), "FIND <color=green>0/" + std::to_string(crates) + "</color> TNT");
        EXPECT_TRUE(Active(UI_Tutorial_Fight::Instance()->TutorialList[0].Get()));
        EXPECT_FALSE(Active(UI_Tutorial_Fight::Instance()->TutorialList[1].Get()));
        EXPECT_FALSE(level->SafeZone->activeSelf()) << "shut until the last crate";
        EXPECT_EQ(enemies.size(), level->EnemyList.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Lesson4, EveryMonster, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Monster" + std::to_string(info.param); });

TEST_P(EveryMonster, AScriptedPlayerWinsItWithoutLosingAHeart) {
    const int monster = GetParam();
    EnterLesson(monster);
    const std::string name = "Lesson_4_" + std::to_string(monster);
    const play::RoutePlayer::Outcome out = Play(name, 150.0);
    EXPECT_TRUE(out.arrived || out.stopped) << out.ToString();
    ASSERT_TRUE(Won()) << out.ToString() << ", deaths " << deaths;
    EXPECT_EQ(deaths, 0);
    Seconds(3.0);  // the enemies left over, the blasts and the interlude play out
    EXPECT_EQ(interludes, 1) << "the level ends once";

    int rewards = 0;
    if (auto* lesson = world->FindFirst<Lesson_ZombieApocalypse>()) {
        EXPECT_EQ(lesson->CountText(), "0/" + std::to_string(lesson->Sum()));
        rewards = lesson->Sum() * ZombieReward();
        for (const auto& spawner : lesson->SpawnList) EXPECT_EQ(spawner->NumberSpawn, 0) << "every grave spent";
    } else {
        auto* level = world->FindFirst<LevelFight>();
        ASSERT_NE(level, nullptr);
        const std::string crates = std::to_string(level->TntList.size());
        EXPECT_EQ(TntText(), "FIND <color=green>" + crates + "/" + crates + "</color> TNT");
        EXPECT_TRUE(level->SafeZone->activeSelf());
        EXPECT_TRUE(Active(UI_Tutorial_Fight::Instance()->TutorialList[1].Get())) << "the second objective";
        const glm::vec3 zone = level->SafeZone->transform().position();
        for (const auto& enemy : level->EnemyList) {
            ASSERT_TRUE(enemy) << "none shot down by the gun";
            EXPECT_TRUE(enemy->IsDeath());
            const glm::vec3 at = enemy->transform().position();
            EXPECT_LT(std::max(std::abs(at.x - zone.x), std::abs(at.z - zone.z)), 5.5f) << "lured into the safe zone";
            rewards += enemy->CoinReward;
        }
    }
    EXPECT_GE(UI_Gold::Instance()->TotalGoldClaim(), rewards) << "the level's gold covers every enemy's reward";
}

// Later levels are harder: more enemies, and faster ones.
TEST_F(CombatLevel, EachKindGetsHarderMonsterByMonster) {
    struct Load {
        int enemies = 0;
        float speed = 0.0f;
    };
    std::vector<Load> zombies, fights;
    for (int monster = 0; monster < 8; ++monster) {
        if (monster) Relaunch();
        EnterLesson(monster);
        Load load;
        if (auto* lesson = world->FindFirst<Lesson_ZombieApocalypse>()) {
            load.enemies = lesson->Sum();
            for (const auto& spawner : lesson->SpawnList) load.speed = std::max(load.speed, spawner->EnemySpeed);
            zombies.push_back(load);
        } else if (auto* level = world->FindFirst<LevelFight>()) {
            load.enemies = static_cast<int>(level->EnemyList.size() + level->TntList.size());
            for (const auto& enemy : level->EnemyList)
                load.speed = std::max(load.speed, enemy->gameObject().GetComponent<engine::NavAgent>()->speed);
            fights.push_back(load);
        }
    }
    ASSERT_EQ(zombies.size(), 4u);
    ASSERT_EQ(fights.size(), 4u);
    for (const std::vector<Load>* kind : {&zombies, &fights})
        for (std::size_t i = 1; i < kind->size(); ++i) {
            EXPECT_GT((*kind)[i].enemies, (*kind)[i - 1].enemies) << "level " << i;
            EXPECT_GT((*kind)[i].speed, (*kind)[i - 1].speed) << "level " << i;
        }
}

// A pupil that hides behind a barricade of the zombie yard, or stands at the start of the
// fight arena, is caught: the barricade hides the zombies from the gun until they come round
// its ends, beside the pupil and outside the gun's cone, and the chasers walk round the pen's
// wall. It loses a heart and the level is not won.
class Caught : public CombatLevel, public ::testing::WithParamInterface<int> {};

TEST_P(Caught, ThePupilLosesAHeartAndTheLevelGoesOn) {
    const int monster = GetParam();
    EnterLesson(monster);
    const play::RoutePlayer::Outcome out = Play("Lesson_4_" + std::to_string(monster) + ".caught", 60.0);
    EXPECT_GE(deaths, 1) << out.ToString();
    EXPECT_TRUE(PopupDied::Instance()->PopupBase->IsShow()) << "the died popup offers the revival";
    EXPECT_FALSE(Won());
    if (auto* level = world->FindFirst<LevelFight>()) {
        EXPECT_EQ(level->TotalEnemy(), static_cast<int>(level->EnemyList.size()));
    }
    if (auto* lesson = world->FindFirst<Lesson_ZombieApocalypse>()) {
        EXPECT_GT(lesson->TotalEnemy(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Lesson4, Caught, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param % 2 ? std::string("ByChasers") : std::string("ByZombies");
                         });

TEST_F(CombatLevel, TheMeshIsBuiltWithTheNavigationSettingsAndABadOneIsNamed) {
    EnterLesson(0);
    const engine::NavMeshSettings& settings = world->Service<engine::NavMesh>().settings;
    EXPECT_FLOAT_EQ(settings.agentRadius, static_cast<float>(engine::Settings::GetNumber("navigation/agentRadius", -1)));
    EXPECT_FLOAT_EQ(settings.cellSize, static_cast<float>(engine::Settings::GetNumber("navigation/cellSize", -1)));

    {
        play::ContentCopy copy;
        copy.Edit("settings.json", "\"cellSize\": 0.25", "\"cellSize\": -1");
        engine::Settings::Reload();
        Relaunch();
        EnterLesson(0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"navigation/cellSize\" must be a number from 0.05 to 5"));
        EXPECT_FLOAT_EQ(world->Service<engine::NavMesh>().settings.cellSize, engine::NavMeshSettings{}.cellSize);
        Seconds(3);
        EXPECT_TRUE(world->Service<engine::NavMesh>().built()) << "the level still plays";
    }
    engine::Settings::Reload();
}

} // namespace
