/*
 * Releases zombies through a polling routine and a death callback that share one flag,
 * _isNextSpawn. The routine calls SpawnEnemy while the flag is up, a successful release lowers it,
 * and the death of that zombie raises it again. A failed release leaves both the flag and
 * NumberSpawn as they were, so the next tick tries again.
 */
#include "game/gameplay/lessons/Item_SpawnEnemy.h"

#include "engine/content/SceneFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/gameplay/enemies/EnemyFight.h"
#include "game/gameplay/lessons/Lesson_ZombieApocalypse.h"

void Item_SpawnEnemy::OnStart() {
    _isNextSpawn = true;
    if (NumberSpawn > 0 && (EnemyList.empty() || !SpawnPoint))
        engine::Log::Error("content: Item_SpawnEnemy on \"" + gameObject().name() +
                           "\" has zombies to release but no " + (EnemyList.empty() ? "EnemyList" : "SpawnPoint"));
    StartRoutine("SpawnRoutine", SpawnRoutine());
}

engine::Routine Item_SpawnEnemy::SpawnRoutine() {
    for (;;) {
        // The wait comes before the first release, so Lesson_ZombieApocalypse can read the full
        // NumberSpawn in its own OnStart.
        co_await engine::WaitSeconds(1.0f);
        // The loop has no exit: once NumberSpawn is 0 it goes on ticking, and SpawnEnemy returns
        // at its first test.
        if (_isNextSpawn) SpawnEnemy();
    }
}

void Item_SpawnEnemy::SpawnEnemy() {
    if (NumberSpawn <= 0) return;
    const engine::Transform* point = SpawnPoint.Get();
    if (EnemyList.empty() || !point) return;  // reported at start
    const std::string& path = EnemyList[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(EnemyList.size())))];
    const engine::Template* prefab = engine::Resources::Load(path);
    engine::GameObject* copy =
        prefab ? engine::Instantiate(*prefab, point->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
    EnemyFight* zombie = copy ? copy->GetComponent<EnemyFight>() : nullptr;
    if (!zombie) {
        // Nothing was released: the spawner keeps its count and tries again next second.
        if (!_isReported)
            engine::Log::Error("content: Item_SpawnEnemy on \"" + gameObject().name() + "\" cannot make an EnemyFight from \"" +
                               path + "\"");
        _isReported = true;
        // A copy without an EnemyFight must go, or each retry would leave one more in the level.
        if (copy) engine::Destroy(copy);
        return;
    }
    _isNextSpawn = false;
    zombie->SetSpeed(EnemySpeed);
    engine::Ref<Item_SpawnEnemy> self = this;
    // The zombie can outlive its spawner, so the callback holds a Ref and tests it; the lesson's
    // counter is told of the death either way.
    zombie->DeathCallback.Add([self] {
        if (Item_SpawnEnemy* spawner = self.Get()) spawner->_isNextSpawn = true;
        Lesson_ZombieApocalypse::Instance()->UpdateEnemy();
    });
    --NumberSpawn;
}
