#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    // A binding may switch the button off; the click still finishes as it began.
    std::vector<Binding> bindings = onClickBindings;
    for (const Binding& b : bindings) b.Invoke();
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

} // namespace engine
