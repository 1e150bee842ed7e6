/*
 * Drives the cannon from the left stick each frame: the stick's angle gives a heading, the body
 * turns towards it smoothly, and the controller moves along it. Only the stick's direction counts,
 * so a half push moves at full Speed.
 */
#include "game/gameplay/avatar/CannonController.h"

#include "engine/character/Smoothing.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/physics/CharacterController.h"

#include <cmath>
#include <limits>

void CannonController::OnUpdate() {
    const engine::InputDevice* device = engine::Input::activeDevice();
    if (!device) return;
    horizontal = device->leftStick.x;
    vertical = device->leftStick.y;
    glm::vec3 direction(horizontal, 0.0f, vertical);
    const float length = glm::length(direction);
    // From here the length is 1 or 0, so the next test stops only a centred stick.
    direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    if (glm::length(direction) < 0.1f) return;
    // With x first, the angle is measured from forward: stick up gives 0, right 90 and left -90.
    const float target = glm::degrees(std::atan2(horizontal, vertical));
    const float dt = engine::Time::deltaTime();
    const float angle = engine::SmoothDampAngle(trans->eulerAngles().y, target, turnSmoothVelocity, turnSmoothTime,
                                                std::numeric_limits<float>::infinity(), dt);
    trans->SetEulerAngles(glm::vec3(0.0f, angle, 0.0f));
    if (engine::CharacterController* cc = Controller.Get()) {
        // Uses the target heading, not the smoothed angle, so movement changes direction at once
        // while the body is still turning.
        const glm::vec3 forward = engine::Transform::FromEuler(glm::vec3(0.0f, target, 0.0f)) * glm::vec3(0.0f, 0.0f, 1.0f);
        cc->Move(forward * Speed * dt);
    }
}
