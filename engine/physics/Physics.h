#pragma once

#include "engine/physics/PhysicsWorld.h"

#include <limits>
#include <vector>

namespace engine {

// Class-level queries on the physics of the current world. Results are in the colliders'
// creation order; the pointers stay valid until the end of the frame.
class Physics {
public:
    static std::vector<Collider*> OverlapSphere(glm::vec3 centre, float radius, int layerMask = kAllLayers,
                                                bool includeTriggers = true);
    // Fills `results` (reused, so a probe run every frame does not allocate); returns the count.
    static int OverlapSphere(glm::vec3 centre, float radius, std::vector<Collider*>& results, int layerMask,
                             bool includeTriggers);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers,
                        bool includeTriggers = true);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers,
                        bool includeTriggers = true);
    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 gravity);
};

} // namespace engine
