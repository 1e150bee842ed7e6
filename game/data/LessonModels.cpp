/*
 * Reads the lesson table and advances the saved lesson and monster pointer, handing the pass
 * record itself to MonsterModels.
 */
#include "game/data/LessonModels.h"

#include "game/data/Lookup.h"
#include "game/data/MonsterModels.h"
#include "game/data/ZubSave.h"

::LessonData& LessonModels::GetData() { return Ensure(ZubSave::ZubConfig().LessonData); }

const LessonConfig* LessonModels::GetConfig(int id) {
    return FindFirst(DataList, [&](const LessonConfig& r) { return r.Id == id; });
}

void LessonModels::MonsterPass(int point, int time) {
    ::LessonData& pointer = GetData();
    // This must come before the pointer moves, or the pass would be credited to the next pair.
    MonsterModels::LessonPass(pointer.CurrentMonsterIndex, pointer.CurrentLessonId, point, time);
    constexpr int lastMonster = static_cast<int>(MonsterModels::DataList.size()) - 1;
    constexpr int lastLesson = static_cast<int>(DataList.size()) - 1;
    if (pointer.CurrentMonsterIndex >= lastMonster) {
        pointer.CurrentMonsterIndex = 0;
        // Lesson 2 with monster 7 leads to lesson 3, monster 0; lesson 4 starts over at monster 0.
        pointer.CurrentLessonId = pointer.CurrentLessonId >= lastLesson ? lastLesson : pointer.CurrentLessonId + 1;
    } else {
        pointer.CurrentMonsterIndex += 1;
    }
    ZubSave::SaveZubConfig();
}
