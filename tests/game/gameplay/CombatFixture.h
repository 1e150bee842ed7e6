#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameTypes.h"
#include "game/data/GameModels.h"
#include "game/data/ZubSave.h"
#include "game/foundation/SpawnPool.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/avatar/Steve_TPS.h"
#include "game/gameplay/enemies/CombatOutlets.h"
#include "game/gameplay/enemies/EnemyFight.h"
#include "game/gameplay/enemies/EnemyTakeDamage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

// What combat told the heads-up display and the level's end, in order.
struct CombatRecord {
    std::vector<std::string> zombieCounts;
    int zombieCountShown = 0;
    int beforeFinish = 0;
    float beforeFinishAt = -1.0f;  // game time of the first interlude
    std::vector<int> gold;
    std::vector<std::string> floatTexts;
    int coins = 0;
    std::vector<std::pair<int, int>> tnt;
    std::vector<int> steps;
};

// A test's world with every game type registered, a memory preference store, the zombie lesson
// as the current lesson and recorders on combat's outlets. Helpers make a minimal avatar (two
// rigs, each with a body) and enemies with health.
class CombatWorld {
public:
    explicit CombatWorld(engine::World& testWorld, bool recordInterlude = true) : world(testWorld) {
        engine::Log::SetConsoleEnabled(false);
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        ZubSave::Unload();
        RegisterGameTypes();
        world.MakeCurrent();
        GameModels::CurrentLessonId = 4;
        CombatOutlets::Reset();
        CombatOutlets::ShowZombieCount = [this] { ++record.zombieCountShown; };
        CombatOutlets::UpdateZombieCount = [this](const std::string& text) { record.zombieCounts.push_back(text); };
        if (recordInterlude)
            CombatOutlets::ShowBeforeFinish = [this] {
                if (record.beforeFinish++ == 0) record.beforeFinishAt = engine::Time::time();
            };
        CombatOutlets::UpdateGold = [this](int amount) { record.gold.push_back(amount); };
        CombatOutlets::ShowFloatText = [this](engine::Transform&, glm::vec3, const std::string& text, float, float) {
            record.floatTexts.push_back(text);
        };
        CombatOutlets::ThrowCoin = [this](engine::Transform&) { ++record.coins; };
        CombatOutlets::UpdateTnt = [this](int found, int total) { record.tnt.emplace_back(found, total); };
        CombatOutlets::ShowFightStep = [this](int step) { record.steps.push_back(step); };
    }
    ~CombatWorld() {
        CombatOutlets::Reset();
        GameModels::CurrentLessonId = 0;
    }
    CombatWorld(const CombatWorld&) = delete;
    CombatWorld& operator=(const CombatWorld&) = delete;

    // The avatar: "Steve" with a third-person rig "TPS" (body "Body", tagged "Player", carrying
    // Steve_TPS) and a first-person rig "FPS" (body "BodyFps"). Starts in the saved view.
    SteveController& MakeAvatar(glm::vec3 at = glm::vec3(0.0f), bool firstPerson = false) {
        ZubSave::SetCameraView(firstPerson ? 1 : 0);
        engine::GameObject& steve = world.CreateObject("Steve");
        steve.transform().SetPosition(at);
        engine::GameObject& tps = world.CreateObject("TPS", &steve);
        engine::GameObject& body = world.CreateObject("Body", &tps);
        body.SetTag("Player");
        body.AddComponent<engine::BoxCollider>();
        tpsBody = &body.AddComponent<Steve_TPS>();
        engine::GameObject& fps = world.CreateObject("FPS", &steve);
        engine::GameObject& fpsBody = world.CreateObject("BodyFps", &fps);
        fpsBody.SetTag("Player");
        auto& avatar = steve.AddComponent<SteveController>();
        avatar.ThirdPerson = &tps;
        avatar.ThirdPersonBody = &body.transform();
        avatar.FirstPerson = &fps;
        avatar.FirstPersonBody = &fpsBody.transform();
        return avatar;
    }

    // A chaser tagged "Enemy" with a box collider and `health` points.
    EnemyFight& MakeEnemy(const std::string& name, glm::vec3 at, int health = 2) {
        engine::GameObject& object = world.CreateObject(name);
        object.SetTag("Enemy");
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>();
        auto& enemy = object.AddComponent<EnemyFight>();
        auto& damage = object.AddComponent<EnemyTakeDamage>();
        damage.Enemy = &enemy;
        damage.Health = health;
        return enemy;
    }

    // A floor whose top is y = 0, for enemies that walk.
    void MakeGround() {
        engine::GameObject& ground = world.CreateObject("Ground");
        ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().size = glm::vec3(60.0f, 1.0f, 60.0f);
    }

    // The "Pools" pool handing out the named templates (which a test writes).
    Quillon::SpawnPool& MakePool(std::vector<std::string> templates) {
        auto& pool = world.CreateObject("Pools").AddComponent<Quillon::SpawnPool>();
        pool.poolName = "Pools";
        pool.templates = std::move(templates);
        return pool;
    }

    void StepSeconds(double seconds) { world.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::World& world;
    CombatRecord record;
    Steve_TPS* tpsBody = nullptr;
};

} // namespace test
