#pragma once

#include "engine/content/LoadContext.h"
#include "engine/core/World.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Scene and template files.
//
// A scene file (content/scenes/<Name>.json) is {"objects": [object, ...]}. An object is
//   {"name": "Door", "id": "door", "tag": "Finish", "layer": 3, "active": true,
//    "position": [x, y, z], "rotation": [pitch, yaw, roll], "scale": [x, y, z],
//    "components": [{"type": "engine.BoxCollider", "id": "doorBox", "enabled": true, <fields>}],
//    "children": [object, ...]}
// or an instance of a template with overrides:
//   {"template": "items/Coin", "name": "Coin 3", "position": [...],
//    "overrides": [{"path": "Body", "type": "engine.Renderer", "material": "gold"}],
//    "children": [...]}
// A template file (content/resources/<path>.json) is {"root": object}. References ({"ref": id}
// or an id string) point at objects or components of the same file; a template's ids are
// its own. Every key is checked: a wrong field, type, reference or binding refuses the file
// with the file, object, component and field named.

// Parses JSON text, refusing nesting deeper than a content file needs.
nlohmann::json ParseContentJson(std::string_view text, const std::string& file);

class Template {
public:
    Template(std::string path, nlohmann::json root) : path_(std::move(path)), root_(std::move(root)) {}
    const std::string& path() const { return path_; }
    const nlohmann::json& root() const { return root_; }

private:
    std::string path_;
    nlohmann::json root_;
};

class Resources {
public:
    // The template at a content path (without ".json", under resources/), or none when it does
    // not exist or is refused (logged with the reason). Loaded once and kept.
    static const Template* Load(std::string_view path);
    static void ClearCache();
};

// Builds the whole tree detached, wires its references, then brings it to life. None when it
// fails, or when it would be destroyed at once (under a destroyed parent, or while a scene
// change tears the old scene down).
GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& tmpl, glm::vec3 position, glm::quat rotation, GameObject* parent = nullptr);

// Builds a file's objects detached into a scene; throws ContentError.
void BuildSceneObjects(World& world, Scene& scene, const nlohmann::json& document, LoadContext& ctx);

// The world's scene loader for content/scenes/<name>.json.
bool LoadSceneFile(World& world, Scene& scene, const std::string& name, std::string& error);

} // namespace engine
