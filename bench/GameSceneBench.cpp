// Starting a level: "GameScene" built from its file, the pupil variant activated and the
// lesson resource placed, up to the end of the level's first frame. Warm: templates already
// read (every level after the first); cold: every file read and parsed again.
//
// And one frame of the level with the pupil walking: the move and look hooks, the walking
// character, the animator posing the figure's limbs, the pad's lighting, the footstep events
// and the follow camera in third person; the hand bob and footstep rhythm in first person.

#include "GameLevel.h"

#include "engine/content/SceneFile.h"
#include "engine/input/InputService.h"
#include "game/gameplay/avatar/SteveController.h"

namespace {

// Lesson 2 of the Zombie: the glass bridge.
struct Game : bench::GameLevel {
    Game() : GameLevel(2, 5) {}
    void StartLevel(benchmark::State& state) { Start(state); }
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

void WalkingFrames(benchmark::State& state, int view) {
    Game game;
    ZubSave::SetCameraView(view);
    game.StartLevel(state);
    for (int i = 0; i < 30; ++i) game.Frame();
    // Walking forwards and a little to the side, turning the camera slowly.
    engine::InputService::Of(game.world).device().SetLeftStick({0.3f, 0.9f});
    engine::InputService::Of(game.world).device().SetRightStick({0.05f, 0.0f});
    int frames = 0;
    for (auto _ : state) {
        game.Frame();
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
