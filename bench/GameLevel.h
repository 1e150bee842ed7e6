#pragma once

// "GameScene" with one lesson resource, headless, as the executable runs it: the shipped
// content and settings, an empty preference store after the first-run set-up, the simulated
// SDKs, and fixed 1/60 s frames.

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

namespace bench {

struct GameLevel {
    static constexpr engine::Ticks kStep = engine::kTicksPerSecond / 60;

    GameLevel(int lesson, int monster) {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Settings::Reload();
        RegisterGameTypes();
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        ZubSave::Init();
        GameModels::CurrentLessonId = lesson;
        GameModels::CurrentMonsterIndex = monster;
        world.SetSceneLoader(app::LoadGameScene);
        sdks.InstallInto(world);
    }
    // Loads the level and runs its first frame; a load that fails ends the benchmark.
    bool Start(benchmark::State& state) {
        if (!world.LoadSceneNow("GameScene")) {
            state.SkipWithError(world.lastSceneError().c_str());
            return false;
        }
        Frame();
        return true;
    }
    void Frame() {
        sdks.Advance(kStep);
        world.Step(kStep);
    }

    engine::World world;
    engine::sdk::SimulatedSdks sdks{engine::sdk::SdkHost::ForWorld(world), app::SdkSettings(true)};
};

} // namespace bench
