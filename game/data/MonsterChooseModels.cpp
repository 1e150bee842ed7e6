/*
 * Keeps one level counter per monster in preferences; advancing reads the counter, computes the
 * next value and stores it through the flushing setter.
 */
#include "game/data/MonsterChooseModels.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/data/PrefsFlush.h"

int MonsterChooseModels::GetMonsterLevelProgress(int monsterId) { return engine::PlayerPrefs::GetInt(KeyFor(monsterId)); }

void MonsterChooseModels::SetMonsterLevelProgress(int monsterId, int levelId) {
    engine::PlayerPrefs::SetInt(KeyFor(monsterId), levelId);
    FlushPrefsNow();
}

void MonsterChooseModels::IncrementMonsterLevelProgress(int monsterId) {
    const int current = GetMonsterLevelProgress(monsterId);
    // A stored value above 4 also returns to 0, so a damaged entry rejoins the cycle.
    const int next = current >= 4 ? 0 : current + 1;
    SetMonsterLevelProgress(monsterId, next);
}
