// One frame of "GameScene" with the pupil walking, headless: the move and look hooks, the
// walking character, the animator posing the figure's limbs, the pad's lighting, the footstep
// events and the follow camera. Third person (the animated figure) and first person (the hand
// bob and footstep rhythm).

#include "GameSetup.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/SimulatedSdks.h"
#include "game/data/GameModels.h"
#include "game/data/ZubSave.h"
#include "game/gameplay/avatar/SteveController.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr engine::Ticks kStep = engine::kTicksPerSecond / 60;

struct Level {
    explicit Level(int view) {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Settings::Reload();
        app::RegisterAllTypes();
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        ZubSave::Init();
        ZubSave::SetCameraView(view);
        GameModels::CurrentLessonId = 0;
        GameModels::CurrentMonsterIndex = 0;
        world.SetSceneLoader(app::LoadGameScene);
        sdks.InstallInto(world);
        ok = world.LoadSceneNow("GameScene");
        for (int i = 0; i < 30; ++i) Frame();
        // Walking forwards and a little to the side, turning the camera slowly.
        engine::InputService::Of(world).device().SetLeftStick({0.3f, 0.9f});
        engine::InputService::Of(world).device().SetRightStick({0.05f, 0.0f});
    }
    void Frame() {
        sdks.Advance(kStep);
        world.Step(kStep);
    }
    engine::World world;
    engine::sdk::SimulatedSdks sdks{engine::sdk::SdkHost::ForWorld(world), app::SdkSettings(true)};
    bool ok = false;
};

void WalkingFrames(benchmark::State& state, int view) {
    Level level(view);
    if (!level.ok) {
        state.SkipWithError(level.world.lastSceneError().c_str());
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        level.Frame();
        // Back to the start now and then, so the pupil stays on the lesson's floor.
        if (++frames % 240 == 0) SteveController::Instance()->Reborn();
    }
}

void BM_GameSceneFrameWalkingThirdPerson(benchmark::State& state) { WalkingFrames(state, 0); }
BENCHMARK(BM_GameSceneFrameWalkingThirdPerson)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrameWalkingFirstPerson(benchmark::State& state) { WalkingFrames(state, 1); }
BENCHMARK(BM_GameSceneFrameWalkingFirstPerson)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
