#pragma once

#include "engine/core/Component.h"

#include <cstddef>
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
    void SetLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        MarkDirty();
    }
    void SetLocalRotation(glm::quat r) {
        localRotation_ = glm::normalize(r);
        cached_ &= ~kLocalEuler;
        MarkDirty();
    }
    void SetLocalScale(glm::vec3 s) {
        localScale_ = s;
        MarkDirty();
    }
    void SetLocalEulerAngles(glm::vec3 degrees);

    // A root's world pose is its local one; only what hangs below a parent needs the matrices.
    glm::vec3 position() const { return parent_ ? glm::vec3(localToWorldMatrix()[3]) : localPosition_; }
    glm::quat rotation() const { return parent_ ? WorldRotationUnderParent() : localRotation_; }
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 p) {
        if (!parent_) return SetLocalPosition(p);
        SetPositionUnderParent(p);
    }
    void SetRotation(glm::quat r);
    void SetEulerAngles(glm::vec3 degrees);
    void SetPositionAndRotation(glm::vec3 p, glm::quat r);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void Translate(glm::vec3 worldOffset) { SetPosition(position() + worldOffset); }
    // About the local axes. A turn about y alone, the common case, skips the general conversion
    // (which would give the same bits). Kept inline on purpose: through the out-of-line
    // conversion, a frame of many turning objects costs about 1.6 times as much.
    void Rotate(glm::vec3 eulerDegrees) {
        if (eulerDegrees.x == 0.0f && eulerDegrees.z == 0.0f)
            SetLocalRotation(localRotation_ * glm::angleAxis(glm::radians(eulerDegrees.y), glm::vec3(0.0f, 1.0f, 0.0f)));
        else
            SetLocalRotation(localRotation_ * FromEuler(eulerDegrees));
    }
    void LookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 p) const { return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1)); }
    glm::vec3 TransformDirection(glm::vec3 d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

    Transform* parent() const { return parent_; }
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
    friend class World;
    void MarkDirty() {
        ++version_;
        dirty_ = true;
        cached_ &= kLocalEuler;  // what is read of the world pose goes; the local angles stay
        if (childCount_ != 0) MarkChildrenDirty();
    }
    void MarkChildrenDirty();
    void SetPositionUnderParent(glm::vec3 p);
    glm::quat WorldRotationUnderParent() const {
        localToWorldMatrix();
        return worldRotation_;
    }
    // The hierarchy's links, mirrored from the objects so a move reads no object.
    void LinkParent(Transform* parent) { parent_ = parent; }
    void CountChildren(std::size_t count) { childCount_ = static_cast<std::uint32_t>(count); }
    // A scale to divide by, with axes scaled to nothing counted as 1.
    static glm::vec3 Divisor(glm::vec3 scale);

    // What a move touches comes first, to share as few cache lines as it can.
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t version_ = 0;
    Transform* parent_ = nullptr;
    std::uint32_t childCount_ = 0;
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
