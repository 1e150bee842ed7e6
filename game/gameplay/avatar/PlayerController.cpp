/*
 * Each frame reads the raw axes, turns, animates and moves the object, then handles a jump.
 * OnStart looks up the animator and rigidbody on the same object; without one of them only its own
 * effects drop out.
 */
#include "game/gameplay/avatar/PlayerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

void PlayerController::OnStart() {
    anim = gameObject().GetComponent<engine::Animator>();
    rb = gameObject().GetComponent<engine::Rigidbody>();
}

void PlayerController::ControllPlayer() {
    const float h = engine::Input::GetAxisRaw("Horizontal");
    const float v = engine::Input::GetAxisRaw("Vertical");
    const glm::vec3 direction(h, 0.0f, v);
    // Normalizing a zero vector gives no valid direction, so the turn needs a squared length of at
    // least 1e-10, which is a length of 1e-5.
    const bool walking = glm::dot(direction, direction) >= 1e-10f;
    if (walking) {
        const glm::quat facing = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
        // Covers 15% of the remaining angle per frame: 90 degrees off becomes 76.5, then about 65.
        transform().SetRotation(glm::slerp(transform().rotation(), facing, 0.15f));
    }
    if (engine::Animator* a = anim.Get()) a->SetInteger("Walk", walking ? 1 : 0);
    transform().Translate(direction * movementSpeed * engine::Time::deltaTime());
    if (engine::Input::GetButtonDown("Jump") && canJump < engine::Time::time()) {
        if (engine::Rigidbody* body = rb.Get()) body->AddForce(glm::vec3(0.0f, jumpForce, 0.0f));
        // A jump at 10.0 s sets this to 11.2, and presses up to then are ignored.
        canJump = engine::Time::time() + timeBeforeNextJump;
        if (engine::Animator* a = anim.Get()) a->SetTrigger("jump");
    }
}
