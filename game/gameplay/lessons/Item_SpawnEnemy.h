#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}
class EnemyFight;

// A zombie spawner of the zombie lesson: releases NumberSpawn zombies one at a time, a new one
// only after the previous one died. Every second of game time from its first frame on it
// checks whether it may release the next; so the first comes 1 s after the level starts and
// each next one between 0 and 1 s after the previous one's death. A zombie is a copy of a
// template picked at random from EnemyList (resource paths of templates carrying an
// EnemyFight on their root), placed unrotated on SpawnPoint and given EnemySpeed; its death
// counts down the lesson's counter.
class Item_SpawnEnemy : public Quillon::MonoBase {
public:
    engine::Ref<engine::Transform> SpawnPoint;
    int NumberSpawn = 0;  // zombies still to release
    float EnemySpeed = 3.5f;
    std::vector<std::string> EnemyList;

    void OnStart() override;
    void SpawnEnemy();
    engine::Routine SpawnRoutine();
    bool IsNextSpawn() const { return _isNextSpawn; }

private:
    bool _isNextSpawn = false;
    bool _isReported = false;  // a template that makes no zombie is logged once
};
