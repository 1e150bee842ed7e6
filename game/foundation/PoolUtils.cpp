/*
 * Routes spawns and despawns to a scene pool found by key on each call, with the shorter calls
 * passing one of two fixed keys. A missing pool is logged and gives a null spawn or a skipped
 * despawn. Copies made outside the pools are destroyed by a timer component they carry, and a
 * shared static list gathers instances to be despawned together.
 */
#include "game/foundation/PoolUtils.h"

#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/foundation/SpawnPool.h"

#include <string>

namespace Quillon {

namespace {
SpawnPool* PoolNamed(std::string_view key) {
    SpawnPool* pool = SpawnPool::Find(key);
    if (!pool) engine::Log::Error("no pool named \"" + std::string(key) + "\" in the scene");
    return pool;
}

// Carries the delayed destruction of a copy; delayed calls run on inactive objects too.
class TimedDestroy : public engine::Component {
public:
    void Arm(float seconds) {
        Invoke("Destroy", seconds, [this] { engine::Destroy(&gameObject()); });
    }
};
} // namespace

engine::Transform* PoolUtils::SpawnByKey(std::string_view key, std::string_view name, glm::vec3 position,
                                         glm::quat rotation) {
    SpawnPool* pool = PoolNamed(key);
    return pool ? pool->Spawn(name, position, rotation) : nullptr;
}

engine::Transform* PoolUtils::SpawnByKey(std::string_view key, const engine::Template& prefab, glm::vec3 position,
                                         glm::quat rotation) {
    SpawnPool* pool = PoolNamed(key);
    return pool ? pool->Spawn(prefab, position, rotation) : nullptr;
}

void PoolUtils::DespawnByKey(std::string_view key, engine::Transform* instance) {
    // Tested before the pool lookup, so a null or inactive instance returns without logging a
    // missing pool.
    if (!instance || !instance->gameObject().activeSelf()) return;
    if (SpawnPool* pool = PoolNamed(key)) pool->Despawn(instance->gameObject());
}

void PoolUtils::DespawnByKey(std::string_view key, engine::Transform* instance, float time) {
    // The active test is made when the delay is requested, not when it runs out.
    if (!instance || !instance->gameObject().activeSelf()) return;
    if (SpawnPool* pool = PoolNamed(key)) pool->Despawn(instance->gameObject(), time);
}

engine::Transform* PoolUtils::Spawn(std::string_view name, glm::vec3 position, glm::quat rotation) {
    return SpawnByKey(POOL_KEY, name, position, rotation);
}
engine::Transform* PoolUtils::Spawn(const engine::Template& prefab, glm::vec3 position, glm::quat rotation) {
    return SpawnByKey(POOL_KEY, prefab, position, rotation);
}
void PoolUtils::Despawn(engine::Transform* instance) { DespawnByKey(POOL_KEY, instance); }
void PoolUtils::Despawn(engine::Transform* instance, float time) { DespawnByKey(POOL_KEY, instance, time); }

engine::Transform* PoolUtils::SpawnSound(std::string_view name, glm::vec3 position, glm::quat rotation) {
    return SpawnByKey(POOL_SOUND_KEY, name, position, rotation);
}
engine::Transform* PoolUtils::SpawnSound(const engine::Template& prefab, glm::vec3 position, glm::quat rotation) {
    return SpawnByKey(POOL_SOUND_KEY, prefab, position, rotation);
}
void PoolUtils::DespawnSound(engine::Transform* instance) { DespawnByKey(POOL_SOUND_KEY, instance); }
void PoolUtils::DespawnSound(engine::Transform* instance, float time) { DespawnByKey(POOL_SOUND_KEY, instance, time); }

engine::GameObject* PoolUtils::SpawnInstantiate(const engine::Template& prefap, glm::vec3 position, glm::quat rotation,
                                                float duration) {
    engine::GameObject* copy = engine::Instantiate(prefap, position, rotation);
    // A duration of 0 or below adds no timer, so the copy stays until something else destroys it.
    if (copy && duration > 0.0f) copy->AddComponent<TimedDestroy>().Arm(duration);
    return copy;
}

void PoolUtils::AddTemp(engine::Transform* t) { PoolSpawnTempList.emplace_back(t); }

void PoolUtils::ClearTemp() {
    // Taken out first: a hook run by a despawn may add to the list again.
    std::vector<engine::Ref<engine::Transform>> listed = std::move(PoolSpawnTempList);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared before any
    // despawn hook can add to it.
    PoolSpawnTempList.clear();
    // Entries whose transform is gone give null and are skipped. The rest go to the POOL_KEY pool
    // whichever pool they came from, so sound instances do not belong in this list.
    for (auto& ref : listed)
        if (engine::Transform* t = ref.Get()) Despawn(t);
}

} // namespace Quillon
