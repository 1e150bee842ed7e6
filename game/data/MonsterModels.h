#pragma once

#include <array>
#include <string_view>

#include "game/data/GameEnum.h"
#include "game/data/ZubConfig.h"

struct MonsterConfig {
    int Id = 0;
    std::string_view Name;
    GameEnum::MonsterType Type = GameEnum::MonsterType::Creeper;
};

// The monster table and the per-monster pass records. In every operation `id` is the
// monster index and `lessonId` the lesson.
class MonsterModels {
public:
    static constexpr std::array<MonsterConfig, 8> DataList{{
        {0, "Creeper", GameEnum::MonsterType::Creeper},
        {1, "Elderman", GameEnum::MonsterType::Elderman},
        {2, "Ghost", GameEnum::MonsterType::Ghost},
        {3, "Skeleton", GameEnum::MonsterType::Skeleton},
        {4, "Wither", GameEnum::MonsterType::Wither},
        {5, "Zombie", GameEnum::MonsterType::Zombie},
        {6, "ZombiePig", GameEnum::MonsterType::ZombiePig},
        {7, "Slime", GameEnum::MonsterType::Slime},
    }};

    static ::MonsterData& GetData();
    static const MonsterConfig* GetConfig(int id);
    static const MonsterConfig* GetConfigByType(GameEnum::MonsterType type);

    // First matching rows, or none; valid until the results change.
    static MonsterLesson* GetMonsterLesson(int id);
    static MonsterLessonPassed* GetMonsterLessonPassed(int id, int lessonId);
    static bool IsLessonPassed(int id, int lessonId);

    // Creates the pass record, or raises its grade and time to the better of the two.
    static void LessonPass(int id, int lessonId, int point, int time);
};
