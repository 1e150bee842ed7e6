#pragma once

#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

// Marks one skin preview of the skin offer with the monster type it shows.
class SkinClaimSlot : public Quillon::MonoBase {
public:
    GameEnum::MonsterType Type = GameEnum::MonsterType::Creeper;
};
