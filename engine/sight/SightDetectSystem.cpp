/*
 * Finds the objects whose colliders lie within range, inside a view cone and, if asked, in a clear
 * line of sight. Refresh rebuilds the list from the physics world's colliders, nearest first, and
 * inSightList prunes it on reading. Enabling and disabling the component adds it to and removes it
 * from the sight service.
 */
#include "engine/sight/SightDetectSystem.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/sight/SightService.h"

#include <algorithm>
#include <cmath>

namespace Zorvath::Framework {

namespace {
// `object` is `root` or one of its ancestors.
bool InLineage(const engine::GameObject* root, const engine::GameObject* object) {
    for (const engine::GameObject* o = root; o; o = o->parent())
        if (o == object) return true;
    return false;
}
} // namespace

const std::vector<engine::Ref<engine::GameObject>>& SightDetectSystem::inSightList() const {
    if (!isActiveAndEnabled()) {
        inSight_.clear();
        return inSight_;
    }
    // Objects can be destroyed or deactivated after a Refresh, so they are dropped here as well.
    std::erase_if(inSight_, [](const engine::Ref<engine::GameObject>& r) {
        engine::GameObject* o = r.Get();
        return !o || !o->activeInHierarchy();
    });
    return inSight_;
}

void SightDetectSystem::OnEnable() { world().Service<SightService>().Add(*this); }

void SightDetectSystem::OnDisable() {
    world().Service<SightService>().Remove(*this);
    inSight_.clear();
}

void SightDetectSystem::Refresh() {
    inSight_.clear();
    seen_.clear();
    if (!isActiveAndEnabled()) return;
    engine::PhysicsWorld& physics = world().Service<engine::PhysicsWorld>();
    glm::vec3 eye = transform().position();
    glm::vec3 forward = transform().forward();
    // A wider angle has a smaller cosine: a half angle of 60 degrees gives 0.5, and a direction
    // with a dot product of 0.4 is outside.
    float cosHalf = std::cos(glm::radians(std::clamp(halfAngle, 0.0f, 180.0f)));

    for (engine::Collider* c : physics.colliders()) {
        if (!c->isActiveAndEnabled() || (c->isTrigger && !includeTriggers)) continue;
        if (!engine::InLayerMask(c->layer(), layerMask)) continue;
        engine::GameObject* object = &c->gameObject();
        // The component's own object and its ancestors never count as seen.
        if (InLineage(&gameObject(), object)) continue;
        glm::vec3 toTarget = c->bounds().Center() - eye;
        float distance = glm::length(toTarget);
        if (distance > range) continue;
        // At almost no distance there is no direction to divide out, so the target passes without
        // the cone and obstacle tests.
        if (distance > 1e-6f) {
            if (glm::dot(toTarget / distance, forward) < cosHalf) continue;
            if (lineOfSight) {
                engine::QueryFilter filter;
                filter.layerMask = obstacleMask;
                filter.includeTriggers = false;
                filter.ignoreTree = object;
                filter.ignoreLineage = &gameObject();
                engine::RaycastHit hit;
                if (physics.Raycast(eye, toTarget, distance, filter, hit)) continue;
            }
        }
        // An object is listed once, however many of its colliders pass. Colliders at distance 5
        // with serial 12 and distance 3 with serial 20 merge into distance 3, order 12.
        auto it = std::find_if(seen_.begin(), seen_.end(), [object](const Seen& s) { return s.object == object; });
        if (it == seen_.end()) {
            seen_.push_back({object, distance, c->serial()});
        } else {
            it->distance = std::min(it->distance, distance);
            it->order = std::min(it->order, c->serial());
        }
    }
    std::sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) {
        // The serial breaks ties, so equally distant objects keep a repeatable order.
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    for (const Seen& s : seen_) inSight_.emplace_back(s.object);
}

} // namespace Zorvath::Framework
