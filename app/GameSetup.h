#pragma once

#include <string>

namespace engine {
class Scene;
class World;
} // namespace engine

namespace app {

// Registers every component type the content may name: the engine's and the game's.
void RegisterAllTypes();

// The game's scene loader: content/scenes/<name>.json, with one log line "scene NAME loaded"
// per scene built, so a run and its scripts can be followed.
bool LoadGameScene(engine::World& world, engine::Scene& scene, const std::string& name, std::string& error);

} // namespace app
