#pragma once

#include <string_view>

// Scene names and the few fixed numbers the rules share.
struct Constants {
    static constexpr int MaxLevel = 50; // the level counter's ceiling; the elder gate opens at it
    static constexpr std::string_view GameScene = "GameScene";
    static constexpr std::string_view LoadingScene = "LoadingScene";
    static constexpr std::string_view MenuScene = "MenuScene";
    static constexpr std::string_view SplashScene = "SplashScene";
    static constexpr std::string_view DailyRewardKey = "DailyRewardKey";
    static constexpr int RateLevel = 2;
    static constexpr int ChallengeLevel = 6; // the challenges popup shows its content above level 5
    static constexpr int NumberMonster = 8;  // the rules use the monster table's size instead
};
