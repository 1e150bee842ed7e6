#pragma once

#include <array>

#include "game/data/GameEnum.h"
#include "game/data/ZubConfig.h"

struct SkinConfig {
    int Id = 0;
    int NumberWatchAds = 0; // ads needed; 0 = not an ad skin
    int Gold = 0;           // price; 0 = not for gold
    GameEnum::SkinType Type = GameEnum::SkinType::Normal;
};

// The 20 hero skins. Buy and WatchAds keep one owner record per skin.
class SkinModels {
public:
    static constexpr std::array<SkinConfig, 20> DataList{{
        {0, 0, 0},     {1, 1, 0},     {2, 0, 5000},  {3, 2, 0},     {4, 0, 10000}, {5, 3, 0},     {6, 0, 15000},
        {7, 4, 0},     {8, 0, 20000}, {9, 5, 0},     {10, 2, 0},    {11, 0, 30000}, {12, 2, 0},   {13, 0, 40000},
        {14, 5, 0},    {15, 2, 0},    {16, 0, 50000}, {17, 3, 0},   {18, 0, 60000}, {19, 5, 0},
    }};

    static ::SkinData& GetData();
    static const SkinConfig* GetConfig(int id);
    // The first owner record of the skin, or none; valid until the owner list changes.
    static SkinOwner* GetOwner(int id);
    static bool IsBuy(int id);

    // Grants the skin (the gold is the caller's business) and equips it.
    static void Buy(int id);
    static void Equip(int id);
    // Counts one completed ad; the skin is owned once the count reaches the table's need.
    // Never equips. A skin without a table row is left alone.
    static void WatchAds(int id);
};
