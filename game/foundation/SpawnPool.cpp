/*
 * Recycles objects built from templates: a spawn takes the most recently idled instance of the
 * template's path or builds a new one, and a despawn switches it off and puts it back on that
 * path's idle list. instances_ records what was built, keyed by address and checked against a
 * handle because a destroyed object's address may be reused. Each spawn and despawn takes a fresh
 * number from nextSpawn_, which tells a delayed despawn whether its spawn is still current. Pools
 * register in a per-world directory when created, and Find searches that.
 */
#include "game/foundation/SpawnPool.h"

#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/core/Ticks.h"
#include "engine/core/World.h"
#include "game/foundation/ResourcePath.h"

#include <algorithm>

namespace Quillon {

namespace {
// The pools of one world, in the order they came to life.
class PoolDirectory : public engine::WorldService {
public:
    explicit PoolDirectory(engine::World&) {}
    std::vector<engine::Ref<SpawnPool>> pools;
};
} // namespace

SpawnPool* SpawnPool::Find(std::string_view name) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    auto* directory = world->FindService<PoolDirectory>();
    if (!directory) return nullptr;
    for (auto& ref : directory->pools)
        if (SpawnPool* pool = ref.Get(); pool && !pool->IsDestroyed() && pool->poolName == name) return pool;
    return nullptr;
}

void SpawnPool::OnCreate() {
    auto& pools = world().Service<PoolDirectory>().pools;
    std::erase_if(pools, [](const engine::Ref<SpawnPool>& ref) { return !ref; });
    pools.emplace_back(this);
}

void SpawnPool::OnDestroy() {
    if (auto* directory = world().FindService<PoolDirectory>())
        std::erase_if(directory->pools, [this](const engine::Ref<SpawnPool>& ref) { return !ref || ref.Get() == this; });
}

const engine::Template* SpawnPool::TemplateNamed(std::string_view templateName) {
    for (const std::string& path : templates) {
        if (LastPathPiece(path) != templateName) continue;
        // The first path with that last piece decides: if it fails to load, later paths are not
        // tried.
        const engine::Template* prefab = LoadResource(path);
        if (!prefab) engine::Log::Error("pool \"" + poolName + "\": template \"" + path + "\" could not be loaded");
        return prefab;
    }
    engine::Log::Error("pool \"" + poolName + "\" has no template named \"" + std::string(templateName) + "\"");
    return nullptr;
}

engine::Transform* SpawnPool::Spawn(std::string_view templateName, glm::vec3 position, glm::quat rotation) {
    const engine::Template* prefab = TemplateNamed(templateName);
    return prefab ? SpawnFrom(*prefab, position, rotation) : nullptr;
}

engine::Transform* SpawnPool::Spawn(const engine::Template& prefab, glm::vec3 position, glm::quat rotation) {
    return SpawnFrom(prefab, position, rotation);
}

engine::Transform* SpawnPool::SpawnFrom(const engine::Template& prefab, glm::vec3 position, glm::quat rotation) {
    // References into an unordered_map survive rehashing, so `idle` still holds after Instantiate
    // below, even if code run there spawns from this pool.
    auto& idle = idle_[prefab.path()];
    while (!idle.empty()) {
        engine::GameObject* object = idle.back().Get();
        idle.pop_back();
        Instance* entry = object ? Lookup(*object) : nullptr;
        // The list may name objects destroyed while idle; they are dropped here and the next one
        // is tried.
        if (!entry || !entry->idle) continue;
        entry->idle = false;
        entry->spawn = ++nextSpawn_;
        // Placed before being switched on, so code that runs on activation sees the new pose.
        object->transform().SetPositionAndRotation(position, rotation);
        object->SetActive(true);
        return &object->transform();
    }

    // Records of destroyed objects are swept when a new one is built, which keeps the map from
    // growing without end.
    std::erase_if(instances_, [](const auto& item) { return item.first != item.second.object.Get(); });
    engine::GameObject* object = engine::Instantiate(prefab, position, rotation, &gameObject());
    if (!object) {
        engine::Log::Error("pool \"" + poolName + "\": template \"" + prefab.path() + "\" could not be built");
        return nullptr;
    }
    object->SetActive(true);
    instances_[object] = Instance{engine::Ref<engine::GameObject>(object), prefab.path(), ++nextSpawn_, false};
    // Room for every instance of the template to come back, taken now while building one
    // allocates anyway, so a despawn (mid-effect, every frame of a burst) allocates nothing.
    const auto ofTemplate = static_cast<std::size_t>(
        std::count_if(instances_.begin(), instances_.end(), [&](const auto& item) { return item.second.key == prefab.path(); }));
    // Doubling keeps growth rare: with capacity 4, the fifth instance reserves max(5, 8) = 8, and
    // the next three need nothing.
    if (idle.capacity() < ofTemplate) idle.reserve(std::max(ofTemplate, 2 * idle.capacity()));
    return &object->transform();
}

SpawnPool::Instance* SpawnPool::Lookup(const engine::GameObject& instance) {
    auto it = instances_.find(&instance);
    if (it == instances_.end()) return nullptr;
    if (it->second.object.Get() != &instance) {  // an object since destroyed, its address reused
        instances_.erase(it);
        return nullptr;
    }
    return &it->second;
}

// Being const, it reports a stale record as absent but leaves it in the map.
const SpawnPool::Instance* SpawnPool::Lookup(const engine::GameObject& instance) const {
    auto it = instances_.find(&instance);
    return it != instances_.end() && it->second.object.Get() == &instance ? &it->second : nullptr;
}

void SpawnPool::Despawn(engine::GameObject& instance) {
    Instance* entry = Lookup(instance);
    if (!entry) {
        engine::Log::Warning("pool \"" + poolName + "\" did not spawn \"" + instance.name() + "\"; left as it is");
        return;
    }
    // A repeated despawn stops here, so the object is not listed twice.
    if (entry->idle) return;
    // Marked idle before SetActive, so a despawn called by code that runs on deactivation ends at
    // the check above; listed only afterwards, so a spawn from there cannot take this object.
    entry->idle = true;
    entry->spawn = ++nextSpawn_;  // any delayed despawn of the ended spawn is now stale
    instance.SetActive(false);
    idle_[entry->key].emplace_back(&instance);
}

void SpawnPool::Despawn(engine::GameObject& instance, float delay) {
    const Instance* entry = Lookup(instance);
    if (!entry) {
        engine::Log::Warning("pool \"" + poolName + "\" did not spawn \"" + instance.name() + "\"; left as it is");
        return;
    }
    if (entry->idle) return;
    // The delay as written: 2.15f means 2.15 s, so a player returns on the frame it was due.
    double seconds = engine::SecondsFromTicks(engine::TicksFromFloatSeconds(delay));
    // Spawn numbers are unique across the pool, so the number alone names the instance; the call
    // stays small enough to be stored without a heap block.
    Invoke("Despawn", seconds, [this, spawn = entry->spawn] { DespawnIf(spawn); });
}

// Example: spawned as 7, despawned early as 8, spawned again as 9; the timer holding 7 then
// matches no record and does nothing. The return right after the match matters, as code run by
// Despawn could change instances_ under the loop.
void SpawnPool::DespawnIf(std::uint64_t spawn) {
    for (auto& [key, entry] : instances_) {
        if (entry.spawn != spawn) continue;
        engine::GameObject* object = entry.object.Get();
        if (object == key && !entry.idle) Despawn(*object);
        return;
    }
}

bool SpawnPool::IsSpawned(const engine::GameObject& instance) const {
    const Instance* entry = Lookup(instance);
    return entry && !entry->idle;
}

// Templates whose paths share a last piece are counted together.
int SpawnPool::IdleCount(std::string_view templateName) const {
    int count = 0;
    for (const auto& [object, entry] : instances_)
        if (entry.idle && entry.object.Get() == object && LastPathPiece(entry.key) == templateName) ++count;
    return count;
}

int SpawnPool::InstanceCount() const {
    int count = 0;
    for (const auto& [object, entry] : instances_) count += entry.object.Get() == object ? 1 : 0;
    return count;
}

} // namespace Quillon
