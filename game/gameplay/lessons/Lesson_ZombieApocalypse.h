#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <string>
#include <vector>

class Item_SpawnEnemy;

// The zombie lesson's root: won by killing every zombie its spawners release. Before its first
// frame it locks the third-person body's turning (the Steve_TPS under the active avatar's
// third-person rig, active or not, so a level started in first person keeps the lock for a
// later switch), shows the zombie counter and takes the total from the spawners' counts,
// before any of them has released one. Each kill counts down "left/total"; reaching 0 opens
// the interlude. Spawners that hold no zombies at all give "0/0", and the lesson is never won.
class Lesson_ZombieApocalypse : public Quillon::SingletonGame<Lesson_ZombieApocalypse> {
public:
    std::vector<engine::Ref<Item_SpawnEnemy>> SpawnList;

    void OnStart() override;
    void UpdateEnemy();

    int Sum() const { return _sum; }
    int TotalEnemy() const { return _totalEnemy; }
    std::string CountText() const;

private:
    void LockBody() const;

    int _sum = 0;
    int _totalEnemy = 0;
};
