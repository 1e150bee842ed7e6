#pragma once

// The whole game for benchmarks of a level: the game's types and scene loader on the real
// content, a memory preference store, and the simulated SDKs closing their cards by themselves.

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

#include <memory>

namespace bench {

inline constexpr engine::Ticks kStep = engine::kTicksPerSecond / 60;

struct LevelGame {
    LevelGame() {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Settings::Reload();
        RegisterGameTypes();
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        ZubSave::Init();
        world.SetSceneLoader(app::LoadGameScene);
        sdks.InstallInto(world);
    }
    // "GameScene" with that lesson and pupil, up to the end of its first frame.
    bool Enter(int lesson, int monster) {
        GameModels::CurrentLessonId = lesson;
        GameModels::CurrentMonsterIndex = monster;
        if (!world.LoadSceneNow("GameScene")) return false;
        Step(kStep);
        return true;
    }
    void Step(engine::Ticks step) {
        sdks.Advance(step);
        world.Step(step);
    }
    engine::World world;
    engine::sdk::SimulatedSdks sdks{engine::sdk::SdkHost::ForWorld(world), app::SdkSettings(true)};
};

} // namespace bench
