#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Base of the controls a player operates (buttons, sliders). A control that is not
// interactable, or not active in the hierarchy, does nothing when operated, though its
// graphics still catch the pointer.
class Selectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    RectTransform* rectTransform() const;

    void OnCreate() override;
};

} // namespace engine
