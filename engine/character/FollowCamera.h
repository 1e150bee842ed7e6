#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;
class WalkingCharacter;

// A third-person camera on its own object: it orbits its follow point at `distance`, turned
// by the look input of its character (x turns the yaw, y the pitch, in degrees per frame
// times `lookSensitivity`; pitch clamped). It starts at BeginYaw and BeginPitch, whatever
// its object's orientation. Placed after the frame's movement (late update).
class FollowCamera final : public Component {
public:
    Ref<WalkingCharacter> character;
    Ref<Transform> followPoint;  // what it follows; the character's body when unset
    float distance = 5.0f;
    float BeginYaw = 0.0f;       // degrees
    float BeginPitch = 15.0f;    // degrees, looking down
    float minPitch = -40.0f;
    float maxPitch = 75.0f;
    float lookSensitivity = 1.0f;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Place();

    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

} // namespace engine
