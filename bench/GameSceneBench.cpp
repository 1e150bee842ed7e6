// Starting a level: "GameScene" built from its file, the pupil variant activated and the
// lesson resource placed, up to the end of the level's first frame. Warm: templates already
// read (every level after the first); cold: every file read and parsed again.

#include "GameSetup.h"
#include "game/GameTypes.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/SimulatedSdks.h"
#include "game/data/GameModels.h"
#include "game/data/ZubSave.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr engine::Ticks kStep = engine::kTicksPerSecond / 60;

struct Game {
    Game() {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Settings::Reload();
        RegisterGameTypes();
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        ZubSave::Init();
        GameModels::CurrentLessonId = 2;
        GameModels::CurrentMonsterIndex = 5;
        world.SetSceneLoader(app::LoadGameScene);
        sdks.InstallInto(world);
    }
    void StartLevel(benchmark::State& state) {
        if (!world.LoadSceneNow("GameScene")) state.SkipWithError(world.lastSceneError().c_str());
        sdks.Advance(kStep);
        world.Step(kStep);
    }
    engine::World world;
    engine::sdk::SimulatedSdks sdks{engine::sdk::SdkHost::ForWorld(world), app::SdkSettings(true)};
};

void BM_GameSceneToFirstFrame(benchmark::State& state) {
    Game game;
    game.StartLevel(state);  // the templates are read once
    for (auto _ : state) game.StartLevel(state);
}
BENCHMARK(BM_GameSceneToFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_GameSceneToFirstFrameCold(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        engine::Resources::ClearCache();
        game.StartLevel(state);
    }
}
BENCHMARK(BM_GameSceneToFirstFrameCold)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
