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

float Rigidbody::InverseMass() const { return 1.0f / std::max(mass, kMinMass); }
float Rigidbody::InverseInertia() const { return 1.0f / (std::max(mass, kMinMass) * kUnitSphereInertia); }

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
    case ForceMode::Force: pendingAcceleration_ += force * InverseMass(); break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: velocity += force * InverseMass(); break;
    case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
    case ForceMode::Force: pendingAngularAcceleration_ += torque * InverseInertia(); break;
    case ForceMode::Acceleration: pendingAngularAcceleration_ += torque; break;
    case ForceMode::Impulse: angularVelocity += torque * InverseInertia(); break;
    case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void Rigidbody::OnEnable() { world().Service<PhysicsWorld>().AddBody(*this); }
void Rigidbody::OnDisable() { world().Service<PhysicsWorld>().RemoveBody(*this); }

} // namespace engine
