#pragma once

#include <glm/glm.hpp>

namespace engine {

struct InputDevice;

// A touch look-pad: a finger (or the mouse) dragged over the free part of the screen turns into
// the active device's right stick. Within a frame the stick reads the drag's motion so far over
// `fullDeflectionPixels` (per axis, clamped to [-1, 1]); each frame's end takes it back to the
// centre, so a finger held still looks nowhere, and so does the release. While no drag is on,
// it leaves the right stick alone, so scripted stick values stand.
class LookPad {
public:
    float fullDeflectionPixels = 12.0f;

    void Press();                                  // a drag begins
    void Move(glm::vec2 delta, InputDevice& device);  // pixels, y up; counts only during a drag
    void Release(InputDevice& device);
    void EndFrame(InputDevice& device);
    bool dragging() const { return dragging_; }

private:
    glm::vec2 motion_{0.0f};
    bool dragging_ = false;
    bool fed_ = false;  // the stick holds a value of ours that must be taken back
};

} // namespace engine
