#pragma once

#include "engine/sdk/SimulationContext.h"

#include <string>

namespace engine {
class Scene;
class World;
} // namespace engine

namespace app {

// The game's scene loader: content/scenes/<name>.json, with one log line "scene NAME loaded"
// per scene built, so a run and its scripts can be followed. It also gives the world's
// navigation mesh the settings' "navigation" values.
bool LoadGameScene(engine::World& world, engine::Scene& scene, const std::string& name, std::string& error);

// Every frame that changed a preference ends with it saved, and so does a pause.
void SaveEveryFrame(engine::World& world);

// The simulated SDKs' settings from content/settings.json. Without a window nobody can press
// a full-screen card or a dialog, so headless runs close and answer them by themselves.
engine::sdk::SimulationSettings SdkSettings(bool headless);

} // namespace app
