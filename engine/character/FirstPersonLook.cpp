/*
 * Applies a character's look input in late update: yaw is added to the body's rotation, while
 * pitch is kept as a number and written whole to the camera. OnStart takes the first pitch from
 * the camera's own tilt.
 */
#include "engine/character/FirstPersonLook.h"

#include "engine/character/WalkingCharacter.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine {

WalkingCharacter* FirstPersonLook::Source() const {
    if (WalkingCharacter* c = character.Get()) return c;
    return gameObject().GetComponent<WalkingCharacter>();
}

void FirstPersonLook::OnStart() {
    if (Transform* cam = camera.Get()) {
        float x = cam->localEulerAngles().x;  // [0, 360): below 180 looks down
        // Made signed before clamping: 350 becomes -10, a slight upward look, where 350 itself
        // would be clamped to maxPitch.
        pitch_ = std::clamp(x > 180.0f ? x - 360.0f : x, minPitch, maxPitch);
    }
}

void FirstPersonLook::OnLateUpdate() {
    WalkingCharacter* c = Source();
    if (!c || !c->isActiveAndEnabled()) return;
    glm::vec2 look = c->lookInput() * lookSensitivity;
    Transform* yawBody = body ? body.Get() : &c->transform();
    // Multiplied from the left, so the turn is about the world's vertical axis even when the body
    // leans.
    if (look.x != 0.0f)
        yawBody->SetRotation(glm::angleAxis(glm::radians(look.x), glm::vec3(0.0f, 1.0f, 0.0f)) * yawBody->rotation());
    // Subtracted because positive pitch looks down, so a positive y tilts the view up.
    pitch_ = std::clamp(pitch_ - look.y, minPitch, maxPitch);
    if (Transform* cam = camera.Get()) cam->SetLocalRotation(Transform::FromEuler(glm::vec3(pitch_, 0.0f, 0.0f)));
}

} // namespace engine
