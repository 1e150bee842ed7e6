#pragma once

#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

// A coin or a chest of a level. Picked up once by the avatar's entry: its Amount goes to the
// level's gold. A chest also throws six flying coins ("Coin_Claim"), which add nothing: the
// chest's Amount is the whole reward.
class Item_Coin : public Quillon::MonoBase {
public:
    static constexpr int ChestCoins = 6;

    GameEnum::CoinType Type = GameEnum::CoinType::Coin;
    int Amount = 0;

    void OnOverlapBegin(engine::Collider& other) override;
};
