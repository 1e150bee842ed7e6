#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class EnemyFight;
class Item_Tnt;

// The fight level's root. Before its first frame (after the avatar controller's start-up,
// which it must follow) it places the avatar on StevePosition, shows the first objective with
// "0/total" crates, and listens to every crate and enemy it lists. Each crate found counts on
// the objective panel; the last one switches SafeZone on and shows the second objective. Every
// enemy's death counts, whatever caused it; 1 s of game time after the last one the interlude
// opens. The level lists its crates, its enemies, the safe zone (authored switched off) and
// the start point; a missing one is reported at start.
class LevelFight : public Quillon::SingletonGame<LevelFight> {
public:
    engine::Ref<engine::GameObject> SafeZone;
    engine::Ref<engine::Transform> StevePosition;
    std::vector<engine::Ref<EnemyFight>> EnemyList;
    std::vector<engine::Ref<Item_Tnt>> TntList;

    void OnStart() override;
    void ChangeSpeedEnemies(float speed);
    engine::Routine WinRoutine();

    int TotalTnt() const { return _totalTnt; }
    int TotalEnemy() const { return _totalEnemy; }

private:
    void CheckContent() const;
    void OnTntClaim();
    void OnEnemyDeath();

    int _totalTnt = 0;
    int _totalEnemy = 0;
};
