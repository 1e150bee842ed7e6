/*
 * Turns one finger's pointer events into stick values. A press claims the control, Track maps
 * positions to a vector, and Send limits it, stores it and feeds it to the UiService; Release
 * undoes all of this.
 */
#include "engine/ui/OnScreenControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void OnScreenControl::OnCreate() { RequireRectTransform(gameObject()); }

void OnScreenControl::Send(glm::vec2 v) {
    // A NaN length would pass the check below unclamped, so such input becomes the centre.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) v = glm::vec2(0.0f);
    float length = glm::length(v);
    // (3, 4) has length 5 and becomes (0.6, 0.8); shorter vectors keep their length.
    if (length > 1.0f) v /= length;
    value_ = v;
    world().Service<UiService>().FeedStick(stick, v);
}

void OnScreenControl::Release() {
    bool moved = value_ != glm::vec2(0.0f);
    finger_.reset();
    Rest();
    // The centre is sent only if the last value sent was something else.
    if (moved) Send(glm::vec2(0.0f));
}

// A control hidden while held must not leave the avatar walking.
void OnScreenControl::OnDisable() {
    if (finger_ || value_ != glm::vec2(0.0f)) Release();
}

void OnScreenControl::OnPointerDown(const PointerEvent& event) {
    if (finger_) return;
    finger_ = event.pointerId;
    Send(Track(event.position, true));
}

void OnScreenControl::OnDrag(const PointerEvent& event) {
    // After a release `finger_` is empty and equals no id, so late drags are ignored.
    if (finger_ != event.pointerId) return;
    Send(Track(event.position, false));
}

void OnScreenControl::OnPointerUp(const PointerEvent& event) {
    if (finger_ == event.pointerId) Release();
}

} // namespace engine
