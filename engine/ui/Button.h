#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {

// A clickable control. A click runs the authored bindings in order (each with its constant
// argument, if any), then the onClick event.
class Button final : public Selectable, public PointerClickHandler {
public:
    std::vector<Binding> onClickBindings; // "onClick" in content
    Event<> onClick;

    // Runs the bindings and the event, as a click does. Nothing happens, and false is given,
    // while the button is not active in the hierarchy or not interactable.
    bool Press();

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace engine
