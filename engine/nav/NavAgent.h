#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavPath.h"
#include "engine/physics/GroundMover.h"

#include <glm/glm.hpp>

namespace engine {

// A navigation agent: walks its object over the ground towards its destination along a path
// on its world's navigation mesh (NavMesh, NavPath), around walls and crates, accelerating up
// to `speed` and braking so that it stops `stoppingDistance` short of the destination, along
// the path, without overshooting, turning towards where it goes at `angularSpeed`. Where there
// is no path (no mesh, the agent or its destination too far off it) it steers in a straight
// line instead. An unreachable destination brings it to the reachable point nearest to it.
// It walks an upright capsule (`radius`, `height`, standing on the object's position) with
// collide-and-slide against solid colliders other than its own object's, under gravity.
// Distances are measured on the ground plane. A speed of 0 or `isStopped` stands it still at
// once (and plans nothing); a frame of no game time moves nothing; disabled, it does nothing.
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
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    glm::vec3 destination() const { return destination_; }
    // Ground distance left to the destination, along its path where it has one; 0 without a
    // destination.
    float remainingDistance() const;
    // Units per second of its last move; zero once something else moved it since.
    glm::vec3 velocity() const;
    // Its path over the navigation mesh.
    const NavPath& path() const { return path_; }

    void OnUpdate() override;
    void OnDisable() override;

private:
    GroundMover mover_;
    NavPath path_;
    glm::vec3 destination_{0.0f};
    glm::vec3 steering_{0.0f};  // horizontal velocity it is carrying
    bool hasPath_ = false;
};

} // namespace engine
