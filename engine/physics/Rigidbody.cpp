/*
 * Keeps the body's pose in its transform and turns forces and torques into changes of velocity.
 * Both go through Apply, which either adds to a pending acceleration or changes the velocity at
 * once. Enabling and disabling enter the body into the world's PhysicsWorld and take it out again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kMinMass = 1e-4f;
constexpr float kUnitSphereInertia = 0.1f;  // 2/5 m r² with r = 0.5
} // namespace

glm::vec3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(glm::vec3 position) { transform().SetPosition(position); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(glm::quat rotation) { transform().SetRotation(rotation); }

// The floor keeps a zero or negative mass from dividing by zero or flipping the force; the result
// tops out near 10000.
float Rigidbody::InverseMass() const { return 1.0f / std::max(mass, kMinMass); }
// One number serves all axes, as for a sphere: mass 1 gives 10, mass 2 gives 5.
float Rigidbody::InverseInertia() const { return 1.0f / (std::max(mass, kMinMass) * kUnitSphereInertia); }

namespace {
// Forces and torques alike: spread over the next step, or at once; scaled by the inverse mass
// (or inertia), or not.
void Apply(glm::vec3 amount, ForceMode mode, float inverse, glm::vec3& pending, glm::vec3& velocity) {
    // With mass 2 and amount 10, Force adds 5 to pending and Impulse adds 5 to velocity; the other
    // two add the full 10. Pending amounts from several calls sum up.
    switch (mode) {
    case ForceMode::Force: pending += amount * inverse; break;
    case ForceMode::Acceleration: pending += amount; break;
    case ForceMode::Impulse: velocity += amount * inverse; break;
    case ForceMode::VelocityChange: velocity += amount; break;
    }
}
} // namespace

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    // Tested at the call, so a force given while kinematic is dropped, not kept for later.
    if (!isKinematic) Apply(force, mode, InverseMass(), pendingAcceleration_, velocity);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (!isKinematic) Apply(torque, mode, InverseInertia(), pendingAngularAcceleration_, angularVelocity);
}

void Rigidbody::OnEnable() { world().Service<PhysicsWorld>().AddBody(*this); }
void Rigidbody::OnDisable() { world().Service<PhysicsWorld>().RemoveBody(*this); }

} // namespace engine
