#pragma once

// "GameScene" with one lesson resource, headless, as the executable runs it (see HeadlessGame).

#include "HeadlessGame.h"

#include "game/data/GameModels.h"

namespace bench {

struct GameLevel : HeadlessGame {
    GameLevel(int lesson, int monster) {
        GameModels::CurrentLessonId = lesson;
        GameModels::CurrentMonsterIndex = monster;
    }
    // Loads the level and runs its first frame; a load that fails ends the benchmark.
    bool Start(benchmark::State& state) {
        if (!Load("GameScene", state)) return false;
        Frame();
        return true;
    }
};

} // namespace bench
