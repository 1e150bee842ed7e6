#pragma once

#include "game/data/ZubConfig.h"

// Gold, booster charges, the level counter, the leaderboard, the elder-dragon flag, and the
// current selection (the lesson and monster about to be played, not saved).
class GameModels {
public:
    static inline int CurrentLessonId = 0;
    static inline int CurrentMonsterIndex = 0;
    static inline bool IsHerobrine = false;

    static constexpr std::string_view CurrentLevelKey = "current_level";

    static ::GameData& GetData();

    static void SetMoney(int amount);
    static bool IsEnoughMoney(int amount);
    static void SetRadar(int amount);
    static void SetSpeed(int amount);

    // The first row of that monster, or none. Valid until the leaderboard changes.
    static Leaderboard* GetLeaderboard(int monsterId);
    static void AddLeaderboard(int monsterId, int point, int time);
    static void InitLeaderboard();

    static int GetCurrentLevel();
    static void SetCurrentLevel(int level);
    static void SetMaxLevel();
    static bool IsEndLevel();
    static void PassElderDragon();
};
