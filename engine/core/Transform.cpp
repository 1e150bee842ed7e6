#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace {
float Normalise360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
} // namespace

glm::vec3 Transform::Divisor(glm::vec3 scale) {
    // An axis scaled to (almost) nothing, as a parent growing in from zero is, counts as
    // full scale: what is placed under it meanwhile is where and as big as asked once it has grown.
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(scale[i]) > 1e-6f)) scale[i] = 1.0f;
    return scale;
}

glm::quat Transform::FromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // A turn about one axis is that axis's rotation alone: the other two would be identities,
    // which change nothing in the product.
    if (r.x == 0.0f && r.z == 0.0f) return glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    if (r.y == 0.0f && r.z == 0.0f) return glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    if (r.x == 0.0f && r.y == 0.0f) return glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat roll = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return yaw * pitch * roll;
}

glm::vec3 Transform::ToEuler(glm::quat q) {
    // Inverse of yaw * pitch * roll: read the rotated basis back.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sinPitch = -m[2][1];
    sinPitch = std::clamp(sinPitch, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold roll into yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(pitch, yaw, roll));
    return {Normalise360(d.x), Normalise360(d.y), Normalise360(d.z)};
}

float Transform::Yaw(glm::vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

glm::vec3 Transform::localEulerAngles() const {
    if (!(cached_ & kLocalEuler)) {
        localEuler_ = ToEuler(localRotation_);
        cached_ |= kLocalEuler;
    }
    return localEuler_;
}

void Transform::MarkChildrenDirty() {
    for (GameObject* child : gameObject().children()) child->transform().MarkDirty();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Translation * rotation * scale, written out: the rotation's columns scaled, then the
        // position; the full products would only add zeros.
        glm::mat3 rotation = glm::mat3_cast(localRotation_);
        glm::mat4 local(1.0f);
        for (int i = 0; i < 3; ++i) local[i] = glm::vec4(rotation[i] * localScale_[i], 0.0f);
        local[3] = glm::vec4(localPosition_, 1.0f);
        if (Transform* p = parent()) {
            world_ = p->localToWorldMatrix() * local;
            worldRotation_ = p->rotation() * localRotation_;
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::eulerAngles() const {
    if (!parent_) return localEulerAngles();
    if (!(cached_ & kWorldEuler)) {
        worldEuler_ = ToEuler(rotation());
        cached_ |= kWorldEuler;
    }
    return worldEuler_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    if (!(cached_ & kInverse)) {
        inverse_ = glm::inverse(localToWorldMatrix());
        cached_ |= kInverse;
    }
    return inverse_;
}

glm::vec3 Transform::lossyScale() const {
    const glm::mat4& m = localToWorldMatrix();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::SetPositionUnderParent(glm::vec3 p) {
    Transform* parentTransform = parent_;
    glm::vec3 local(parentTransform->worldToLocalMatrix() * glm::vec4(p, 1.0f));
    if (!std::isfinite(local.x) || !std::isfinite(local.y) || !std::isfinite(local.z)) // a parent scaled to nothing
        local = glm::inverse(parentTransform->rotation()) * (p - parentTransform->position()) /
                Divisor(parentTransform->lossyScale());
    SetLocalPosition(local);
}

void Transform::SetRotation(glm::quat r) {
    if (Transform* parentTransform = parent())
        SetLocalRotation(glm::inverse(parentTransform->rotation()) * r);
    else
        SetLocalRotation(r);
}

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat r) {
    SetPosition(p);
    SetRotation(r);
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 direction = target - position();
    if (glm::dot(direction, direction) < 1e-12f) return;
    direction = glm::normalize(direction);
    glm::vec3 up = worldUp;
    if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(direction, up));
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    gameObject().SetParent(newParent ? &newParent->gameObject() : nullptr, keepWorld);
}

} // namespace engine
