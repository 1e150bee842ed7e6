#pragma once

#include <array>

#include "game/data/GameEnum.h"
#include "game/data/ZubConfig.h"

struct SkinMonsterConfig {
    GameEnum::MonsterType MonsterType = GameEnum::MonsterType::Creeper;
    int NumberWatchAds = 0;
    int Gold = 0;
    GameEnum::SkinType Type = GameEnum::SkinType::Normal;
};

// The six monster skins, all claimed by rewarded ads. Each monster type may wear its own.
class SkinMonsterModels {
public:
    static constexpr std::array<SkinMonsterConfig, 6> DataList{{
        {GameEnum::MonsterType::Creeper, 1},
        {GameEnum::MonsterType::Elderman, 2},
        {GameEnum::MonsterType::Skeleton, 1},
        {GameEnum::MonsterType::Wither, 2},
        {GameEnum::MonsterType::Zombie, 1},
        {GameEnum::MonsterType::ZombiePig, 2},
    }};

    static ::SkinMonsterData& GetData();
    static const SkinMonsterConfig* GetConfig(GameEnum::MonsterType type);
    // The first owner record of the type, or none; valid until the owner list changes.
    static SkinMonsterOwner* GetOwner(GameEnum::MonsterType type);
    static bool IsBuy(GameEnum::MonsterType type);

    static void Buy(GameEnum::MonsterType type);
    // Equip and UnEquip do nothing, and save nothing, for a type without a record.
    static void Equip(GameEnum::MonsterType type);
    static void UnEquip(GameEnum::MonsterType type);
    // Counts one completed ad. A first ad that already claims the skin also equips it.
    // A type without a table row is left alone.
    static void WatchAds(GameEnum::MonsterType type);
};
