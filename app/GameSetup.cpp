#include "GameSetup.h"

#include "engine/content/SceneFile.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

bool LoadGameScene(engine::World& world, engine::Scene& scene, const std::string& name, std::string& error) {
    if (!engine::LoadSceneFile(world, scene, name, error)) return false;
    engine::Log::Info("scene " + name + " loaded");
    // Before the scene's first agent frame, which builds its mesh. A bad value is named and
    // the mesh keeps the engine's defaults, so the level stays playable.
    if (const nlohmann::json* authored = engine::Settings::Find("navigation")) {
        engine::NavMeshSettings settings;
        std::string bad;
        if (settings.Read(*authored, bad)) world.Service<engine::NavMesh>().settings = settings;
        else engine::Log::Error("settings.json: " + bad + "; the navigation mesh keeps its defaults");
    }
    return true;
}

void SaveEveryFrame(engine::World& world) {
    // A failing save is not logged here: the store tells once when saving starts to fail and
    // once when it recovers.
    world.AddPhaseHook(engine::FramePhase::EndOfFrame, [] {
        if (engine::PlayerPrefs::Store().IsDirty()) engine::PlayerPrefs::Store().Flush();
    });
    world.onApplicationPause.Add([](bool paused) {
        if (paused) engine::PlayerPrefs::Store().Flush();
    });
}

engine::sdk::SimulationSettings SdkSettings(bool headless) {
    engine::sdk::SimulationSettings settings;
    settings.cardCountdown = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/cardCountdownSeconds", 5));
    if (headless) {
        settings.autoCloseCardsAfter = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/headlessCloseCardsAfterSeconds", 6));
        settings.autoAnswerDialogsAfter = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/headlessAnswerDialogsAfterSeconds", 1));
    }
    return settings;
}

} // namespace app
