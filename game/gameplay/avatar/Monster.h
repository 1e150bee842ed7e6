#pragma once

#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

// One avatar variant of "GameScene": the figure and rig of one pupil type. The level manager
// activates the variant whose Type is the current selection's.
class Monster : public Quillon::MonoBase {
public:
    GameEnum::MonsterType Type = GameEnum::MonsterType::Creeper;
};
