#include "game/data/MonsterModels.h"

#include <algorithm>

#include "game/data/ZubSave.h"

::MonsterData& MonsterModels::GetData() { return Ensure(ZubSave::ZubConfig().MonsterData); }

const MonsterConfig* MonsterModels::GetConfig(int id) {
    auto row = std::find_if(DataList.begin(), DataList.end(), [&](const MonsterConfig& r) { return r.Id == id; });
    return row == DataList.end() ? nullptr : &*row;
}

const MonsterConfig* MonsterModels::GetConfigByType(GameEnum::MonsterType type) {
    auto row = std::find_if(DataList.begin(), DataList.end(), [&](const MonsterConfig& r) { return r.Type == type; });
    return row == DataList.end() ? nullptr : &*row;
}

MonsterLesson* MonsterModels::GetMonsterLesson(int id) {
    auto& rows = Ensure(GetData().Owners);
    auto row = std::find_if(rows.begin(), rows.end(), [&](const MonsterLesson& r) { return r.Id == id; });
    return row == rows.end() ? nullptr : &*row;
}

MonsterLessonPassed* MonsterModels::GetMonsterLessonPassed(int id, int lessonId) {
    MonsterLesson* monster = GetMonsterLesson(id);
    if (!monster) return nullptr;
    auto& passes = Ensure(monster->Lessons);
    auto pass = std::find_if(passes.begin(), passes.end(), [&](const MonsterLessonPassed& p) { return p.LessonId == lessonId; });
    return pass == passes.end() ? nullptr : &*pass;
}

bool MonsterModels::IsLessonPassed(int id, int lessonId) { return GetMonsterLessonPassed(id, lessonId) != nullptr; }

void MonsterModels::LessonPass(int id, int lessonId, int point, int time) {
    const MonsterLessonPassed pass{lessonId, point, time, true};
    if (MonsterLessonPassed* existing = GetMonsterLessonPassed(id, lessonId)) {
        existing->Point = std::max(existing->Point, point);
        existing->Time = std::max(existing->Time, time);
    } else if (MonsterLesson* monster = GetMonsterLesson(id)) {
        Ensure(monster->Lessons).push_back(pass);
    } else {
        Ensure(GetData().Owners).push_back({id, std::vector<MonsterLessonPassed>{pass}});
    }
    ZubSave::SaveZubConfig();
}
