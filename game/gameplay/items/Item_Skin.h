#pragma once

#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

// The monster-skin pickup: absent when that skin is owned at level start; the avatar's entry
// plays a sound and an effect and removes it. It grants nothing itself: the score popup offers
// the skin after the level.
class Item_Skin : public Quillon::MonoBase {
public:
    GameEnum::MonsterType Type = GameEnum::MonsterType::Creeper;

    void OnStart() override;
    void OnOverlapBegin(engine::Collider& other) override;
};
