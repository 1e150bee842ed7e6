#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

// What a contact hook is told: the other side of the contact and where it touches. The
// pointers are valid for the duration of the call; keep Ref<T> handles beyond it.
struct Contact {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Collider* thisCollider = nullptr;  // the receiving side's own collider
    glm::vec3 point{0.0f};             // on the touching surfaces
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit, from the other collider towards this one
};

} // namespace engine
