#pragma once

#include "engine/core/Component.h"
#include "engine/physics/GroundMover.h"

#include <glm/glm.hpp>

namespace engine {

// A navigation agent: steers its object in a straight line over the ground towards its
// destination, accelerating up to `speed` and braking so that it stops `stoppingDistance`
// short of it without overshooting, turning towards where it goes at `angularSpeed`. It
// walks an upright capsule (`radius`, `height`, standing on the object's position) with
// collide-and-slide against solid colliders other than its own object's, under gravity.
// Distances are measured on the ground plane. A speed of 0 or `isStopped` stands it still at
// once; a frame of no game time moves nothing; disabled, it does nothing.
class NavAgent final : public Component {
public:
    float speed = 3.5f;           // units per second
    float acceleration = 8.0f;    // units per second squared
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool isStopped = false;

    // Heads for a point; false (and the point kept for when it is enabled) while disabled.
    bool SetDestination(glm::vec3 destination);
    void ResetPath() { hasPath_ = false; }
    bool hasPath() const { return hasPath_; }
    glm::vec3 destination() const { return destination_; }
    // Ground distance left to the destination; 0 without one.
    float remainingDistance() const;
    // Units per second of its last move; zero once something else moved it since.
    glm::vec3 velocity() const;

    void OnUpdate() override;
    void OnDisable() override;

private:
    GroundMover mover_;
    glm::vec3 destination_{0.0f};
    glm::vec3 steering_{0.0f};  // horizontal velocity it is carrying
    bool hasPath_ = false;
};

} // namespace engine
