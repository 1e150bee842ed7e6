#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Rigidbody;
} // namespace engine

// A keyboard walker for desktop play: the "Horizontal" and "Vertical" axes walk it in world
// axes and turn it towards where it walks; "Jump" pushes its rigidbody up, at most once per
// timeBeforeNextJump seconds. It tells its animator "Walk" (1 walking, 0 not) and "jump".
class PlayerController : public engine::Component {
public:
    float movementSpeed = 3.0f;        // units per second
    float jumpForce = 300.0f;
    float timeBeforeNextJump = 1.2f;   // seconds
    float canJump = 0.0f;              // game time of the earliest next jump

    void OnStart() override;
    void OnUpdate() override { ControllPlayer(); }
    void ControllPlayer();

private:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Rigidbody> rb;
};
