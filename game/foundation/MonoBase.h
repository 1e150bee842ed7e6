#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider2D;
struct Contact2D;
} // namespace engine

namespace Quillon {

// Base of nearly every game component: the engine's moments under the game's own hook
// names, and where the component stood when it was created.
class MonoBase : public engine::Component {
public:
    engine::Transform* trans = nullptr;  // own transform, cached by OnWake
    glm::vec3 BeginPosition{0.0f};
    glm::vec3 BeginLocalPosition{0.0f};
    glm::vec3 BeginScale{0.0f};

    // Overrides call the base first: derived code reads trans at once.
    virtual void OnWake();
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnOverlapBegin2D(engine::Collider2D&) {}
    virtual void OnOverlapEnd2D(engine::Collider2D&) {}
    virtual void OnCollideBegin2D(const engine::Contact2D&) {}
    virtual void OnCollideEnd2D(const engine::Contact2D&) {}
    virtual void OnCollideBegin(const engine::Contact&) {}
    virtual void OnCollideEnd(const engine::Contact&) {}
    virtual void OnOverlapBegin(engine::Collider&) {}
    virtual void OnOverlapEnd(engine::Collider&) {}
    virtual void OnOverlapStay(engine::Collider&) {}

    void SetActive(bool status);
    void ResetPositionToBegin();
    void ResetLocalPositionToBegin();
    void ResetScale();

private:
    void OnCreate() final { OnWake(); }
    void OnEnable() final { OnEnabled(); }
    void OnDisable() final { OnDisabled(); }
    void OnTriggerEnter(engine::Collider& other) final { OnOverlapBegin(other); }
    void OnTriggerStay(engine::Collider& other) final { OnOverlapStay(other); }
    void OnTriggerExit(engine::Collider& other) final { OnOverlapEnd(other); }
    void OnContactBegin(const engine::Contact& contact) final { OnCollideBegin(contact); }
    void OnContactEnd(const engine::Contact& contact) final { OnCollideEnd(contact); }
};

} // namespace Quillon
