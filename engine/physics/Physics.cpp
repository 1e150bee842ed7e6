/*
 * Passes static queries and gravity on to the physics service of the current world, which is
 * looked up on each call, so no pointer to a world is kept here.
 */
#include "engine/physics/Physics.h"

namespace engine {

namespace {
PhysicsWorld* Current() {
    World* world = World::Current();
    return world ? &world->Service<PhysicsWorld>() : nullptr;
}
} // namespace

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 centre, float radius, int layerMask, bool includeTriggers) {
    std::vector<Collider*> results;
    OverlapSphere(centre, radius, results, layerMask, includeTriggers);
    return results;
}

int Physics::OverlapSphere(glm::vec3 centre, float radius, std::vector<Collider*>& results, int layerMask,
                           bool includeTriggers) {
    // Cleared before the world is looked up, so that without one the caller gets an empty list and
    // 0, not the hits of its last query.
    results.clear();
    if (PhysicsWorld* physics = Current()) {
        QueryFilter filter;
        filter.layerMask = layerMask;
        filter.includeTriggers = includeTriggers;
        physics->OverlapSphere(centre, radius, filter, results);
    }
    return static_cast<int>(results.size());
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool includeTriggers) {
    PhysicsWorld* physics = Current();
    // Without a world, hit is left as the caller passed it.
    if (!physics) return false;
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.includeTriggers = includeTriggers;
    return physics->Raycast(origin, direction, maxDistance, filter, hit);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, bool includeTriggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, includeTriggers);
}

glm::vec3 Physics::gravity() {
    PhysicsWorld* physics = Current();
    // The fallback is used only while there is no current world.
    return physics ? physics->gravity : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(glm::vec3 gravity) {
    // With no current world the value is dropped, not kept for the next one.
    if (PhysicsWorld* physics = Current()) physics->gravity = gravity;
}

} // namespace engine
