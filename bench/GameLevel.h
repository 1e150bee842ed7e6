#pragma once

// "GameScene" with one lesson resource, headless, as the executable runs it (see HeadlessGame).

#include "HeadlessGame.h"

namespace bench {

struct GameLevel : HeadlessGame {
    GameLevel(int lesson, int monster) : lesson_(lesson), monster_(monster) {}
    // Loads the level and runs its first frame; a load that fails ends the benchmark.
    bool Start(benchmark::State& state) {
        if (Enter(lesson_, monster_)) return true;
        state.SkipWithError(world.lastSceneError().c_str());
        return false;
    }

private:
    int lesson_;
    int monster_;
};

} // namespace bench
