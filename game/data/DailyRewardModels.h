#pragma once

#include <array>

#include "game/data/ZubConfig.h"

struct DailyRewardConfig {
    int Day = 0;
    int Gold = 0;
};

// An eight-day reward calendar: each new calendar day moves one reward day on, and only
// the current day's reward can be claimed.
class DailyRewardModels {
public:
    static constexpr std::array<DailyRewardConfig, 8> DataList{{
        {1, 500}, {2, 1000}, {3, 2000}, {4, 3000}, {5, 4000}, {6, 9000}, {7, 10000}, {8, 11000},
    }};

    static ::DailyRewardData& GetData();
    static void NextDay();
    static bool IsCanClaim(int day);
    static bool IsClaimed(int day);
    // Marks the day claimed; a day already on record gets no second row.
    static void Claim(int day);
    static const DailyRewardConfig* GetConfig(int day);
    static bool IsEndDailyReward();
};
