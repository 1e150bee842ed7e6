#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

// Press feedback for an interface element: the click cue and a short shrink. It does no
// work of its own; the element's other components act on the click.
class ButtonNoEventUI : public engine::Component, public engine::PointerClickHandler {
public:
    glm::vec3 Scale{0.9f, 0.9f, 0.9f};  // local scale while pressed
    bool NoSound = false;

    // The scale the element returns to after a press.
    glm::vec3 restingScale() const { return _currentScale; }

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

private:
    engine::Routine ReleaseRoutine();

    glm::vec3 _currentScale{0.0f};
    engine::Ref<engine::RectTransform> _rectTransform;
};
