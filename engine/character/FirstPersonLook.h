#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;
class WalkingCharacter;

// First-person look: the x of its character's look input turns the body's yaw, the y the
// camera's pitch (degrees per frame times `lookSensitivity`), the pitch clamped to
// [minPitch, maxPitch]. Runs after the frame's movement (late update).
class FirstPersonLook final : public Component {
public:
    Ref<WalkingCharacter> character;  // the one on this object when unset
    Ref<Transform> body;              // what turns left and right; the character's body when unset
    Ref<Transform> camera;            // what tilts up and down
    float minPitch = -80.0f;
    float maxPitch = 80.0f;
    float lookSensitivity = 1.0f;

    float pitch() const { return pitch_; }

    void OnStart() override;
    void OnLateUpdate() override;

private:
    WalkingCharacter* Source() const;
    float pitch_ = 0.0f;
};

} // namespace engine
