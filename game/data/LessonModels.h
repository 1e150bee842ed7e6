#pragma once

#include <array>
#include <string_view>

#include "game/data/ZubConfig.h"

struct LessonConfig {
    int Id = 0;
    std::string_view Title;
};

// A record nothing creates or reads.
struct LessonOwner {
    int Id = 0;
};

// The lesson table and the saved progress pointer.
class LessonModels {
public:
    static constexpr std::array<LessonConfig, 5> DataList{{
        {0, "Prison escape"},
        {1, "Parkour"},
        {2, "Squid Game"},
        {3, "Siren Head"},
        {4, "Zombie Apocalypse"},
    }};

    static ::LessonData& GetData();
    static const LessonConfig* GetConfig(int id);

    // Records a pass for the pair under the pointer (whatever was played) and moves the
    // pointer one monster on; after the last monster to the next lesson, never past the last.
    static void MonsterPass(int point, int time);
};
