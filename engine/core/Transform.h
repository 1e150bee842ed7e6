#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Position, rotation and scale of an object, relative to its parent.
// Axes: Y up, Z forward, X right. Euler angles are degrees in [0, 360), applied roll (Z),
// then pitch (X), then yaw (Y).
class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(glm::vec3 p);
    void SetLocalRotation(glm::quat r);
    void SetLocalScale(glm::vec3 s);
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat r);
    void SetEulerAngles(glm::vec3 degrees);
    void SetPositionAndRotation(glm::vec3 p, glm::quat r);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void Translate(glm::vec3 worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(glm::vec3 eulerDegrees); // about the local axes
    void LookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 p) const { return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1)); }
    glm::vec3 TransformDirection(glm::vec3 d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

    Transform* parent() const;
    void SetParent(Transform* parent, bool keepWorld = true);

    // Bumped on every change to this transform or an ancestor; physics reads it to tell
    // moves made by code from its own.
    std::uint64_t version() const { return version_; }

    static glm::quat FromEuler(glm::vec3 degrees);
    static glm::vec3 ToEuler(glm::quat rotation);
    // Yaw of a direction in degrees: atan2(x, z).
    static float Yaw(glm::vec3 direction);

private:
    friend class GameObject;
    void MarkDirty();
    // A scale to divide by, with axes scaled to nothing counted as 1.
    static glm::vec3 Divisor(glm::vec3 scale);

    // What a move touches comes first, to share as few cache lines as it can.
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t version_ = 0;
    mutable bool dirty_ = true;
    mutable std::uint8_t cached_ = 0;
    glm::vec3 localScale_{1.0f};
    // Read far more often than written, so kept until the pose changes.
    enum : std::uint8_t { kLocalEuler = 1, kWorldEuler = 2, kInverse = 4 };
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::vec3 localEuler_{0.0f};
    mutable glm::vec3 worldEuler_{0.0f};
};

} // namespace engine
