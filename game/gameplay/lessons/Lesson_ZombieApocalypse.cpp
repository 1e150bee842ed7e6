/*
 * Keeps the kill count that decides the lesson. OnStart adds up what the spawners hold, and from
 * then on the lesson is driven from outside: the death callback that Item_SpawnEnemy puts on each
 * zombie calls UpdateEnemy. _sum stays fixed as the right-hand number of the counter, while
 * _totalEnemy falls towards 0.
 */
#include "game/gameplay/lessons/Lesson_ZombieApocalypse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/avatar/Steve_TPS.h"
#include "game/gameplay/enemies/CombatOutlets.h"
#include "game/gameplay/lessons/Item_SpawnEnemy.h"

void Lesson_ZombieApocalypse::OnStart() {
    LockBody();
    CombatOutlets::ZombieCountShown();
    _sum = 0;
    // A negative count releases nothing, so it takes nothing off the total.
    for (const engine::Ref<Item_SpawnEnemy>& spawner : SpawnList)
        if (const Item_SpawnEnemy* s = spawner.Get()) _sum += s->NumberSpawn > 0 ? s->NumberSpawn : 0;
    const std::string where = "content: Lesson_ZombieApocalypse on \"" + gameObject().name() + "\" ";
    if (SpawnList.empty()) engine::Log::Error(where + "lists no spawner; the lesson cannot be won");
    for (const engine::Ref<Item_SpawnEnemy>& spawner : SpawnList)
        if (!spawner) engine::Log::Error(where + "lists a missing spawner");
    _totalEnemy = _sum;
    CombatOutlets::ZombieCountChanged(CountText());
}

// With a sum of 5, the first death shows "4/5" and the fifth "0/5", which also opens the
// interlude. The end is tested only here, on a death, so a total that is 0 from the start opens
// nothing.
void Lesson_ZombieApocalypse::UpdateEnemy() {
    --_totalEnemy;
    CombatOutlets::ZombieCountChanged(CountText());
    if (_totalEnemy <= 0) CombatOutlets::BeforeFinish();
}

std::string Lesson_ZombieApocalypse::CountText() const {
    return std::to_string(_totalEnemy) + "/" + std::to_string(_sum);
}

void Lesson_ZombieApocalypse::LockBody() const {
    engine::GameObject* rig = SteveController::Instance()->ThirdPerson.Get();
    Steve_TPS* body = rig ? rig->GetComponentInChildren<Steve_TPS>(true) : nullptr;
    // A missing body is only a warning: the count works without the lock.
    if (body) body->IsLockBody = true;
    else engine::Log::Warning("Lesson_ZombieApocalypse: the avatar has no third-person body to lock");
}
