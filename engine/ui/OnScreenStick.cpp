/*
 * Maps a finger's screen position to a stick value and moves the visuals to match. Track works in
 * the base's own local space, and a press stores the place that Rest later restores.
 */
#include "engine/ui/OnScreenStick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void OnScreenStick::OnCreate() {
    OnScreenControl::OnCreate();
    // Written as a negation so that NaN is caught as well as zero and negatives.
    if (!(movementRange > 0.0f))
        Log::Warning("OnScreenStick \"" + gameObject().name() + "\": movementRange must be above 0; the stick stays centred");
}

glm::vec2 OnScreenStick::Track(glm::vec2 screen, bool pressed) {
    RectTransform* base = gameObject().GetComponent<RectTransform>();
    if (!base || !(movementRange > 0.0f)) return glm::vec2(0.0f);
    if (pressed) {
        restPosition_ = base->anchoredPosition();
        moved_ = false;
    }
    glm::vec2 offset = base->WorldToLocalPoint(screen) - base->rect().center();
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return glm::vec2(0.0f);
    float length = glm::length(offset);
    if (length > movementRange) {
        glm::vec2 reach = offset * (movementRange / length);
        if (draggable) {
            // With a range of 50 and an offset of (80, 0), reach is (50, 0) and the base moves by
            // the remaining 30, leaving a value of (1, 0). The excess is a local vector, while
            // anchored positions are in the parent's space, hence the conversion.
            base->SetAnchoredPosition(base->anchoredPosition() + base->LocalToParentVector(offset - reach));
            moved_ = true;
        }
        offset = reach;
    }
    if (RectTransform* k = knob.Get()) k->SetAnchoredPosition(offset);
    return offset / movementRange;
}

void OnScreenStick::Rest() {
    if (RectTransform* k = knob.Get()) k->SetAnchoredPosition(glm::vec2(0.0f));
    // A base that was never pulled is not written, so a move made by other code during the hold
    // stays.
    if (moved_)
        if (RectTransform* base = gameObject().GetComponent<RectTransform>()) base->SetAnchoredPosition(restPosition_);
    moved_ = false;
}

} // namespace engine
