#include "engine/input/LookPad.h"

#include "engine/input/InputService.h"

#include <cmath>

namespace engine {

void LookPad::Press() {
    dragging_ = true;
    motion_ = glm::vec2(0.0f);
}

void LookPad::Move(glm::vec2 delta) {
    if (dragging_ && std::isfinite(delta.x) && std::isfinite(delta.y)) motion_ += delta;
}

void LookPad::Release() {
    dragging_ = false;
    motion_ = glm::vec2(0.0f);
}

void LookPad::Feed(InputDevice& device) {
    if (dragging_) {
        const float range = fullDeflectionPixels > 0.0f ? fullDeflectionPixels : 1.0f;
        device.SetRightStick(motion_ / range);
        motion_ = glm::vec2(0.0f);
        fed_ = true;
    } else if (fed_) {
        device.SetRightStick(glm::vec2(0.0f));
        fed_ = false;
    }
}

} // namespace engine
