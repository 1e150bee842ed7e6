#pragma once

#include <string_view>

#include "game/data/ZubConfig.h"

struct ChallengeConfig_One {
    int Id = 0;
    std::string_view Description;
    int TotalTime = 0; // seconds
    int NumberLevelPass = 0;
    int SkinId = 0;
};

struct ChallengeConfig_Two {
    int Id = 0;
    std::string_view Description;
    int TotalChest = 0;
    int SkinId = 0;
};

struct ChallengeConfig_Three {
    int Id = 0;
    std::string_view Description;
    int TotalLevel = 0;
    int SkinId = 0;
};

// Three fixed challenges, each granting a hero skin. No flow reports a passed level
// (the only progress call passes level 0), so in play only challenge one's time moves.
class ChallengeModels {
public:
    static constexpr ChallengeConfig_One COne{0, "play continuously 10 minutes and pass at least 5 levels", 600, 5, 12};
    static constexpr ChallengeConfig_Two CTwo{0, "collect chest each level", 20, 13};
    static constexpr ChallengeConfig_Three CThree{0, "complete 10 levels without losing lives", 10, 17};

    static ::ChallengeData& GetData();

    // The stored time follows the given one, up or down, until it first reaches the goal.
    static void UpdateChallengeOne(int time, int level);
    static bool IsCanClaimChallengeOne();
    static void ClaimChallengeOne();

    static void UpdateChallengeTwo(int chest, int level);
    static bool IsCanClaimChallengeTwo();
    static void ClaimChallengeTwo();

    static void UpdateChallengeThree(int level);
    static bool IsCanClaimChallengeThree();
    static void ClaimChallengeThree();
};
