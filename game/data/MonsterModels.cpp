/*
 * Looks up monsters in the fixed table and keeps their lesson passes as nested saved rows: one row
 * per monster, each holding its passed lessons. Reads walk from monster to lesson, and recording a
 * pass fills in whichever level is missing.
 */
#include "game/data/MonsterModels.h"

#include <algorithm>

#include "game/data/Lookup.h"
#include "game/data/ZubSave.h"

::MonsterData& MonsterModels::GetData() { return Ensure(ZubSave::ZubConfig().MonsterData); }

const MonsterConfig* MonsterModels::GetConfig(int id) {
    return FindFirst(DataList, [&](const MonsterConfig& r) { return r.Id == id; });
}

const MonsterConfig* MonsterModels::GetConfigByType(GameEnum::MonsterType type) {
    return FindFirst(DataList, [&](const MonsterConfig& r) { return r.Type == type; });
}

MonsterLesson* MonsterModels::GetMonsterLesson(int id) {
    auto& rows = Ensure(GetData().Owners);
    return FindFirst(rows, [&](const MonsterLesson& r) { return r.Id == id; });
}

MonsterLessonPassed* MonsterModels::GetMonsterLessonPassed(int id, int lessonId) {
    MonsterLesson* monster = GetMonsterLesson(id);
    if (!monster) return nullptr;
    auto& passes = Ensure(monster->Lessons);
    return FindFirst(passes, [&](const MonsterLessonPassed& p) { return p.LessonId == lessonId; });
}

// The existence of a row is what counts as passed; the flag stored inside it is not consulted.
bool MonsterModels::IsLessonPassed(int id, int lessonId) { return GetMonsterLessonPassed(id, lessonId) != nullptr; }

void MonsterModels::LessonPass(int id, int lessonId, int point, int time) {
    const MonsterLessonPassed pass{lessonId, point, time, true};
    if (MonsterLessonPassed* existing = GetMonsterLessonPassed(id, lessonId)) {
        // Grade and time are raised independently, so they may come from different runs: 5 points
        // in 100 and then 3 in 200 leave 5 and 200.
        existing->Point = std::max(existing->Point, point);
        existing->Time = std::max(existing->Time, time);
    } else if (MonsterLesson* monster = GetMonsterLesson(id)) {
        Ensure(monster->Lessons).push_back(pass);
    } else {
        // A monster's first pass creates its row with this lesson already inside.
        Ensure(GetData().Owners).push_back({id, std::vector<MonsterLessonPassed>{pass}});
    }
    ZubSave::SaveZubConfig();
}
