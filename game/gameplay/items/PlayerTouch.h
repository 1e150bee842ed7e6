#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "game/data/Tags.h"

// Level items react to the avatar only: a collider, or the other side of a contact, on an
// object tagged "Player".
namespace PlayerTouch {
inline bool IsPlayer(const engine::Collider& other) { return other.gameObject().CompareTag(Tags::Player); }
inline bool IsPlayer(const engine::Contact& contact) {
    return contact.gameObject && contact.gameObject->CompareTag(Tags::Player);
}
} // namespace PlayerTouch
