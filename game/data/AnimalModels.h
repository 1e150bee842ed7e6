#pragma once

#include <array>

#include "game/data/ZubConfig.h"

struct AnimalConfig {
    int Id = 0;
    int Gold = 0; // price; 0 = claimed by a rewarded ad
};

// The 10 pets: even ids for one rewarded ad, odd ids for gold.
class AnimalModels {
public:
    static constexpr std::array<AnimalConfig, 10> DataList{{
        {0, 0}, {1, 5000}, {2, 0}, {3, 5000}, {4, 0}, {5, 5000}, {6, 0}, {7, 5000}, {8, 0}, {9, 5000},
    }};

    static ::AnimalData& GetData();
    static const AnimalConfig* GetConfig(int id);
    static bool IsBuy(int id);
    // Appends the id to the owned list (a repeat is harmless) and equips it.
    static void Buy(int id);
    static void Equip(int id);
};
