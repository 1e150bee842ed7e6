#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

enum class ForceMode {
    Force,           // mass-scaled, spread over the next fixed step
    Acceleration,    // spread over the next fixed step, whatever the mass
    Impulse,         // mass-scaled, at once
    VelocityChange,  // at once, whatever the mass
};

// A body that physics moves. A dynamic body (not kinematic) falls under gravity, takes forces
// and is pushed out of solid colliders; a kinematic body moves only where code puts it. Objects
// with colliders and no body are static. The body's position and rotation are its transform's:
// setting either moves the transform at once, and moving the transform moves the body (its
// velocity stays as it was). `isKinematic` may change at any time and counts from the next
// fixed step. A body on an object with a character controller is driven by that controller and
// never integrated. Turning treats the body as a solid sphere of unit diameter.
class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    float maxAngularVelocity = 7.0f;  // radians per second
    glm::vec3 velocity{0.0f};         // units per second
    glm::vec3 angularVelocity{0.0f};  // radians per second about the world axes

    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);

    // Forces on a kinematic body do nothing.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    float InverseMass() const;
    float InverseInertia() const;

    glm::vec3 pendingAcceleration_{0.0f};
    glm::vec3 pendingAngularAcceleration_{0.0f};
    std::uint32_t serial_ = 0;
    bool driven_ = false;  // set each step: a character controller moves it
};

} // namespace engine
