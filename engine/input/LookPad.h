#pragma once

#include <glm/glm.hpp>

namespace engine {

struct InputDevice;

// A touch look-pad worked by the mouse: a drag that starts outside every on-screen control
// becomes the active device's right stick, as a finger on the free part of a phone's screen
// would. Each frame the stick reads the drag's motion of that frame over
// `fullDeflectionPixels` (per axis, clamped to [-1, 1]); a frame without motion centres it, as
// a finger held still does, and so does the release. While no drag is on, it leaves the right
// stick alone, so scripted stick values stand.
class LookPad {
public:
    float fullDeflectionPixels = 12.0f;

    void Press();                // a drag begins
    void Move(glm::vec2 delta);  // pixels, y up; counts only during a drag
    void Release();
    bool dragging() const { return dragging_; }

    // Once before each frame: hands the motion gathered since the last call to the stick.
    void Feed(InputDevice& device);

private:
    glm::vec2 motion_{0.0f};
    bool dragging_ = false;
    bool fed_ = false;  // the stick holds a value of ours that must be taken back
};

} // namespace engine
