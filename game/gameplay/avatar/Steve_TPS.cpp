/*
 * Each frame the stick's direction becomes a target yaw, and the figure's local yaw is eased
 * towards it; the landing, jump and run events end in the same footstep sound.
 */
#include "game/gameplay/avatar/Steve_TPS.h"

#include "engine/character/CharacterMovement.h"
#include "engine/character/Smoothing.h"
#include "engine/character/WalkingCharacter.h"
#include "engine/input/InputService.h"
#include "game/foundation/SoundUtils.h"

#include <cmath>
#include <limits>

void Steve_TPS::OnStart() {
    engine::WalkingCharacter* c = Character.Get();
    if (!c) return;  // nothing to hear: the rig lacks its character
    c->onLanded.Add(&SoundUtils::FootStep);
    c->onJumped.Add(&SoundUtils::FootStep);
}

void Steve_TPS::OnUpdate() {
    // The lock stops only the turning; footsteps still sound.
    if (IsLockBody) return;
    const engine::InputDevice* device = engine::Input::activeDevice();
    const glm::vec2 stick = device ? device->leftStick : glm::vec2(0.0f);
    glm::vec3 d(stick.x, 0.0f, stick.y);
    const float length = glm::length(d);
    d = length > 1e-5f ? d / length : glm::vec3(0.0f);
    // d is unit length or zero by now, so the dot product test rejects only a centred stick.
    if (!(d.x >= -0.9f && d.x <= 0.9f && d.z >= 0.0f && glm::dot(d, d) >= 1e-10f)) return;
    // Yaw 0 faces +z and grows towards +x: a stick at (0.6, 0.8) gives about 36.9 degrees.
    const float target = glm::degrees(std::atan2(d.x, d.z));
    const float yaw = engine::SmoothDampAngle(trans->localEulerAngles().y, target, turnSmoothVelocity, turnSmoothTime,
                                              std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
    trans->SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
}

void Steve_TPS::FootStep() {
    const engine::CharacterMovement* motor = Movement.Get();
    if (motor && glm::length(motor->velocity()) > 0.1f) SoundUtils::FootStep();
}
