/*
 * Keeps yaw and pitch as its own state, updates them from look input and derives the camera's pose
 * from them in Place. OnStart places the camera once, so it is posed before its first late update.
 */
#include "engine/character/FollowCamera.h"

#include "engine/character/WalkingCharacter.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FollowCamera::OnStart() {
    yaw_ = BeginYaw;
    pitch_ = std::clamp(BeginPitch, minPitch, maxPitch);
    Place();
}

void FollowCamera::OnLateUpdate() {
    WalkingCharacter* c = character.Get();
    if (c && c->isActiveAndEnabled()) {
        glm::vec2 look = c->lookInput() * lookSensitivity;
        // Keeps the angle bounded as turns add up: 350 plus 20 gives 10.
        yaw_ = std::fmod(yaw_ + look.x, 360.0f);
        pitch_ = std::clamp(pitch_ - look.y, minPitch, maxPitch);
    }
    Place();
}

// Without a target the rotation is still set and the position stays as it is.
void FollowCamera::Place() {
    Transform* target = followPoint.Get();
    if (!target && character) target = &character->transform();
    glm::quat rotation = Transform::FromEuler(glm::vec3(pitch_, yaw_, 0.0f));
    if (!target) {
        transform().SetRotation(rotation);
        return;
    }
    glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // Steps back from the target against the view direction; a negative distance counts as 0,
    // which puts the camera on the target.
    transform().SetPositionAndRotation(target->position() - forward * std::max(distance, 0.0f), rotation);
}

} // namespace engine
