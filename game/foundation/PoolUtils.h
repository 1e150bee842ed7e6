#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {
class Template;
}

namespace Quillon {

// The game's way into the scene's pools. Spawns give the instance's transform (or, typed,
// the first T on the instance's own object), or none when the pool or template is missing.
// A despawn of an object that is already switched off is skipped, so nothing is handed
// back to a pool twice.
class PoolUtils {
public:
    static constexpr std::string_view POOL_KEY = "Pools";
    static constexpr std::string_view POOL_SOUND_KEY = "Pool_Sound";

    // Scratch list for AddTemp and ClearTemp; lives for the whole run.
    static inline std::vector<engine::Ref<engine::Transform>> PoolSpawnTempList;

    static engine::Transform* Spawn(std::string_view name, glm::vec3 position, glm::quat rotation);
    static engine::Transform* Spawn(const engine::Template& prefab, glm::vec3 position, glm::quat rotation);
    template <class T>
    static T* Spawn(std::string_view name, glm::vec3 position, glm::quat rotation) {
        return Typed<T>(Spawn(name, position, rotation));
    }
    template <class T>
    static T* Spawn(const engine::Template& prefab, glm::vec3 position, glm::quat rotation) {
        return Typed<T>(Spawn(prefab, position, rotation));
    }
    static void Despawn(engine::Transform* instance);
    static void Despawn(engine::Transform* instance, float time);

    static engine::Transform* SpawnByKey(std::string_view key, std::string_view name, glm::vec3 position, glm::quat rotation);
    static engine::Transform* SpawnByKey(std::string_view key, const engine::Template& prefab, glm::vec3 position,
                                         glm::quat rotation);
    template <class T>
    static T* SpawnByKey(std::string_view key, std::string_view name, glm::vec3 position, glm::quat rotation) {
        return Typed<T>(SpawnByKey(key, name, position, rotation));
    }
    template <class T>
    static T* SpawnByKey(std::string_view key, const engine::Template& prefab, glm::vec3 position, glm::quat rotation) {
        return Typed<T>(SpawnByKey(key, prefab, position, rotation));
    }
    static void DespawnByKey(std::string_view key, engine::Transform* instance);
    static void DespawnByKey(std::string_view key, engine::Transform* instance, float time);

    static engine::Transform* SpawnSound(std::string_view name, glm::vec3 position, glm::quat rotation);
    static engine::Transform* SpawnSound(const engine::Template& prefab, glm::vec3 position, glm::quat rotation);
    template <class T>
    static T* SpawnSound(std::string_view name, glm::vec3 position, glm::quat rotation) {
        return Typed<T>(SpawnSound(name, position, rotation));
    }
    template <class T>
    static T* SpawnSound(const engine::Template& prefab, glm::vec3 position, glm::quat rotation) {
        return Typed<T>(SpawnSound(prefab, position, rotation));
    }
    static void DespawnSound(engine::Transform* instance);
    static void DespawnSound(engine::Transform* instance, float time);

    // A plain copy outside any pool; with a duration above 0 it is destroyed that many
    // seconds of game time later.
    static engine::GameObject* SpawnInstantiate(const engine::Template& prefap, glm::vec3 position, glm::quat rotation,
                                                float duration = 0.0f);

    static void AddTemp(engine::Transform* t);
    // Despawns every listed instance still alive, in list order, then empties the list.
    static void ClearTemp();

private:
    template <class T>
    static T* Typed(engine::Transform* instance) {
        return instance ? instance->gameObject().GetComponent<T>() : nullptr;
    }
};

} // namespace Quillon
