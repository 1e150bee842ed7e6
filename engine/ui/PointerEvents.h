#pragma once

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine {

class GameObject;

// One pointer (mouse button or finger) as the interface sees it. Positions are screen
// pixels, origin bottom left, y up.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};        // since this pointer's previous event
    bool dragging = false;
    Ref<GameObject> pressed;      // the raycast target under the press
};

// Interfaces a component implements to hear pointers. An event goes to the topmost raycast
// target under the pointer and bubbles up its parents to the first object with an enabled
// component that implements the interface; every such component of that object hears it.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that heard the down, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Down and up over the same handler, without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Drags go to the drag handler found at the press. A drag begins once the pointer has moved
// past the drag threshold (or at its first move for handlers that use none), and a begun
// drag cancels the click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
    // Sticks and sliders follow the finger from its first move.
    virtual bool UsesDragThreshold() const { return true; }
};

// Heard by the drag handler's object, before its first OnDrag.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

// Heard by the drag handler's object when the pointer of a begun drag is released.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace engine
