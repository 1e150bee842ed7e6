#pragma once

#include <string>
#include <string_view>

// The per-monster level counters of the monster chooser (0 to 4), in
// "ChooseMonsterLevel_" + monster id, flushed at every write.
class MonsterChooseModels {
public:
    static constexpr std::string_view REGULAR_CHOOSE_LEVEL_PREFIX = "ChooseMonsterLevel_";

    // Until a chooser tile is used this stays -1, and wins advance "ChooseMonsterLevel_-1".
    static inline int SelectedMonsterId = -1;
    static inline int SelectedMonsterLevelId = -1;
    static inline bool IsChooseMonsterMode = false;

    static int GetMonsterLevelProgress(int monsterId);
    static void SetMonsterLevelProgress(int monsterId, int levelId);
    // Counts 0 to 4 and wraps back to 0.
    static void IncrementMonsterLevelProgress(int monsterId);

private:
    static std::string KeyFor(int monsterId) { return std::string(REGULAR_CHOOSE_LEVEL_PREFIX) + std::to_string(monsterId); }
};
