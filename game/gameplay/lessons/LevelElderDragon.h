#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class Item_Water;

// The elder-dragon level's root. Before its first frame (after the avatar controller's
// start-up, which it must follow) it places the avatar on StevePosition, shows the first
// objective with "0/total" fires, and listens to every water pickup it lists. Each fire put
// out counts on the objective panel; the last one switches Cage off, freeing the egg, and shows
// the second objective. The level lists its waters (each with its own fire), the cage and the
// start point; a missing one is reported at start.
class LevelElderDragon : public Quillon::SingletonGame<LevelElderDragon> {
public:
    engine::Ref<engine::Transform> StevePosition;
    engine::Ref<engine::GameObject> Cage;
    std::vector<engine::Ref<Item_Water>> WaterList;

    void OnStart() override;

    int TotalWater() const { return _totalWater; }

private:
    void CheckContent() const;
    void OnWater();

    int _totalWater = 0;  // fires still burning
};
