#pragma once

#include "engine/physics/Shape.h"

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class PhysicsWorld;
class Transform;

// Walks an upright capsule over solid ground: horizontally at the velocity asked, vertically
// under the world's gravity (its y part), with collide-and-slide and a short snap onto the
// ground below while not rising. Shared by the walking character's motor and navigation
// agents. A move of 0 seconds moves nothing. When something else moved the body since the last
// move (a teleport), the next move starts from rest and the velocity reads zero at once.
class GroundMover {
public:
    float gravityScale = 1.0f;
    float maxFallSpeed = 50.0f;
    float snapDistance = 0.05f;

    struct Outcome {
        bool grounded = false;
        bool landed = false;  // came down on the ground in this move
    };
    // `capsule` is the body's capsule where it stands now.
    Outcome Move(PhysicsWorld& physics, Transform& body, const Shape& capsule, float minGroundNormalY,
                 const GameObject& self, glm::vec3 walkVelocity, float dt);
    // Leaves the ground upwards at this speed, from the next move.
    void Launch(float upwardSpeed);
    // Forgets all speed.
    void Halt();

    // Units per second of the last move; zero once the body was moved by anything else since.
    glm::vec3 velocity(const Transform& body) const;
    bool grounded() const { return grounded_; }
    float verticalSpeed() const { return verticalSpeed_; }

private:
    glm::vec3 velocity_{0.0f};
    glm::vec3 lastPosition_{0.0f};
    float verticalSpeed_ = 0.0f;
    bool grounded_ = false;
    bool tracking_ = false;  // lastPosition_ holds where the last move left the body
};

// Turns a body about the world's up axis towards a direction on the ground, the shorter way
// and by at most maxDegrees; the body ends upright. A direction with no ground part does nothing.
void TurnTowards(Transform& body, glm::vec3 direction, float maxDegrees);

} // namespace engine
