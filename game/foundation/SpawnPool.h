#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Template;
}

namespace Quillon {

// A named pool of reusable objects. The scene places one per pool name ("Pools",
// "Pool_Sound") and lists the templates it hands out by name; a template passed by
// reference joins the pool on its first spawn. Spawned instances are children of the pool's
// object; a despawned one is switched off and kept for the next spawn of its template.
//
// A delayed despawn belongs to the spawn it was asked for: despawning the instance earlier,
// or the instance being spawned again, cancels it, so a late timer never takes back an
// instance that has since been handed to someone else. Delays count scaled game time.
class SpawnPool : public engine::Component {
public:
    std::string poolName;
    std::vector<std::string> templates;  // resource paths; each is spawned by its last path piece

    // The live pool with that name in the current world, or none.
    static SpawnPool* Find(std::string_view name);

    // An active instance at the given world pose, or none (logged) when the template cannot
    // be found or built.
    engine::Transform* Spawn(std::string_view templateName, glm::vec3 position, glm::quat rotation);
    engine::Transform* Spawn(const engine::Template& prefab, glm::vec3 position, glm::quat rotation);

    // Switches the instance off and keeps it for reuse. An instance already idle is left as
    // it is; an object this pool did not spawn is refused with a warning.
    void Despawn(engine::GameObject& instance);
    void Despawn(engine::GameObject& instance, float delay);

    bool IsSpawned(const engine::GameObject& instance) const;
    int IdleCount(std::string_view templateName) const;
    int InstanceCount() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Instance {
        engine::Ref<engine::GameObject> object;
        std::string key;           // the template's resource path
        std::uint64_t spawn = 0;   // which spawn of this instance is current
        bool idle = false;
    };

    const engine::Template* TemplateNamed(std::string_view templateName);
    engine::Transform* SpawnFrom(const engine::Template& prefab, glm::vec3 position, glm::quat rotation);
    Instance* Lookup(const engine::GameObject& instance);
    const Instance* Lookup(const engine::GameObject& instance) const;
    void DespawnIf(std::uint64_t spawn);

    std::unordered_map<const engine::GameObject*, Instance> instances_;
    std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> idle_;
    std::uint64_t nextSpawn_ = 0;
};

} // namespace Quillon
