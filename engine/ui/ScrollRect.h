#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

// A scroll view: content moved inside a viewport by dragging, along the allowed axes, and
// held inside the scroll range. The normalised position on each axis is 0 when the
// content's start edge (left, bottom) lies on the viewport's start edge and 1 when its end
// edge (right, top) lies on the viewport's end edge. An axis whose content is not longer
// than the viewport does not scroll and reads 0.
class ScrollRect final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    Event<glm::vec2> onValueChanged;

    RectTransform* viewRect() const;

    glm::vec2 normalizedPosition() const { return {Position(0), Position(1)}; }
    float horizontalNormalizedPosition() const { return Position(0); }
    float verticalNormalizedPosition() const { return Position(1); }
    // Clamped into [0, 1]; a value that is not a number is refused with a warning.
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    void OnCreate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    struct Span {
        float viewMin = 0.0f;
        float contentMin = 0.0f;
        float hidden = 0.0f; // how much longer the content is than the viewport
    };
    bool Measure(int axis, Span& span) const;
    float Position(int axis) const;
    bool Place(int axis, float position);
    void MoveContent(glm::vec2 viewDelta);
    bool Accept(float value) const;

    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0.0f}; // in the viewport's space
    glm::vec2 dragStartContent_{0.0f}; // the content's anchored position
};

} // namespace engine
