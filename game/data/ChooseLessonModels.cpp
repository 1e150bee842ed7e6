/*
 * Stores each lesson's monster index in its own preference entry. Both writing paths end in the
 * same save function, so masking and flushing happen in one place.
 */
#include "game/data/ChooseLessonModels.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/data/PrefsFlush.h"
#include "engine/core/Log.h"

int ChooseLessonModels::GetMonsterIdForLesson(int lessonId) { return engine::PlayerPrefs::GetInt(KeyFor(lessonId)); }

void ChooseLessonModels::SaveMonsterIdForLesson(int lessonId, int monsterIndex) {
    const int stored = monsterIndex & 7;
    engine::PlayerPrefs::SetInt(KeyFor(lessonId), stored);
    engine::Log::Info("Monster Index: " + std::to_string(stored));
    FlushPrefsNow();
}

// From 7 this passes 8, which the save masks to 0.
void ChooseLessonModels::IncrementMonsterIdForLesson(int lessonId) {
    // The AND with 7 keeps even a damaged INT_MAX entry from overflowing here.
    SaveMonsterIdForLesson(lessonId, (GetMonsterIdForLesson(lessonId) & 7) + 1);
}
