/*
 * Sums a drag's deltas into one deflection per frame and recentres the stick only after a Move has
 * written to it.
 */
#include "engine/input/LookPad.h"

#include "engine/input/InputService.h"

#include <cmath>

namespace engine {

void LookPad::Press() {
    dragging_ = true;
    motion_ = glm::vec2(0.0f);
}

void LookPad::Move(glm::vec2 delta, InputDevice& device) {
    if (!dragging_ || !std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    motion_ += delta;
    // A zero, negative or NaN setting would spoil the division, so the range falls back to one
    // pixel.
    const float range = fullDeflectionPixels > 0.0f ? fullDeflectionPixels : 1.0f;
    device.SetRightStick(motion_ / range);
    fed_ = true;
}

void LookPad::Release(InputDevice& device) {
    dragging_ = false;
    EndFrame(device);
}

void LookPad::EndFrame(InputDevice& device) {
    motion_ = glm::vec2(0.0f);
    if (!fed_) return;
    device.SetRightStick(glm::vec2(0.0f));
    fed_ = false;
}

} // namespace engine
