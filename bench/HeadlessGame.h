#pragma once

// The game on its real content with no window, as the headless executable runs it: the game's
// scene loader, the simulated SDKs with the headless settings, a memory preference store after
// the first-run set-up, and fixed 1/60 s frames.

#include "GameSetup.h"
#include "game/GameTypes.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/SimulatedSdks.h"
#include "game/data/GameModels.h"
#include "game/data/ZubSave.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

struct HeadlessGame {
    static constexpr engine::Ticks kStep = engine::kTicksPerSecond / 60;

    HeadlessGame() {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Settings::Reload();
        RegisterGameTypes();
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        ZubSave::Init();
        world.SetSceneLoader(app::LoadGameScene);
        sdks.InstallInto(world);
    }
    // Builds the scene at once; a scene that does not load ends the benchmark with its error.
    bool Load(const std::string& scene, benchmark::State& state) {
        if (world.LoadSceneNow(scene)) return true;
        state.SkipWithError(world.lastSceneError().c_str());
        return false;
    }
    // "GameScene" with that lesson and pupil, up to the end of its first frame.
    bool Enter(int lesson, int monster) {
        GameModels::CurrentLessonId = lesson;
        GameModels::CurrentMonsterIndex = monster;
        if (!world.LoadSceneNow("GameScene")) return false;
        Frame();
        return true;
    }
    void Step(engine::Ticks step) {
        sdks.Advance(step);
        world.Step(step);
    }
    void Frame() { Step(kStep); }

    engine::World world;
    engine::sdk::SimulatedSdks sdks{engine::sdk::SdkHost::ForWorld(world), app::SdkSettings(true)};
};
