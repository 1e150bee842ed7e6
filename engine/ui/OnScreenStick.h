#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/OnScreenControl.h"

namespace engine {

class RectTransform;

// A touch stick on its base element. The finger's offset from the base's centre, over
// `movementRange` canvas units, is the stick value, clamped to the unit circle; the knob
// (a child of the base, anchored at its centre) shows it. With `draggable`, a finger that
// goes past the range pulls the base after it, so the stick stays at full deflection towards
// the finger; the base goes back to its place on release.
class OnScreenStick final : public OnScreenControl {
public:
    float movementRange = 50.0f;
    Ref<RectTransform> knob;
    bool draggable = false;

    void OnCreate() override;

protected:
    glm::vec2 Track(glm::vec2 screen, bool pressed) override;
    void Rest() override;

private:
    glm::vec2 restPosition_{0.0f}; // the base's anchored position at the press
    bool moved_ = false;           // the base has been pulled from its place
};

} // namespace engine
