/*
 * Scrolls content by measuring where its edges lie in the viewport's space and shifting its
 * anchored position. The scroll position is not stored: each read measures the rectangles again,
 * so it follows whatever else moved the content. Setters and dragging both produce an offset in
 * the viewport's space, which is converted to the space of the content's parent. A drag keeps the
 * pointer and content positions of its start and works out each move from those.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::OnCreate() { RequireRectTransform(gameObject()); }

// Returns false when the axis has nothing to scroll or cannot be measured, and callers must not
// divide by span.hidden then. A viewport 100 long with content 250 long gives a hidden length of
// 150.
bool ScrollRect::Measure(int axis, Span& span) const {
    RectTransform* view = viewRect();
    RectTransform* moved = content.Get();
    if (!view || !moved) return false;
    // Slots added this frame are placed before the content is measured.
    LayoutService::Of(world()).LayOut(moved->gameObject());
    Rect viewBox = view->rect();
    float lo = INFINITY, hi = -INFINITY;
    // Every corner is tried because rotated content can have its extremes at any of them.
    for (const glm::vec3& corner : moved->GetWorldCorners()) {
        float v = view->WorldToLocalPoint(glm::vec2(corner))[axis];
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
    span.viewMin = viewBox.min()[axis];
    span.contentMin = lo;
    span.hidden = (hi - lo) - viewBox.size()[axis];
    return span.hidden > 0.0f;
}

float ScrollRect::Position(int axis) const {
    Span s;
    if (!Measure(axis, s)) return 0.0f;
    // With the viewport starting at 0, the content at -60 and 150 hidden, the position is 60 / 150
    // = 0.4.
    return (s.viewMin - s.contentMin) / s.hidden;
}

// Moves the content by a vector of the viewport's space.
void ScrollRect::MoveContent(glm::vec2 viewDelta) {
    RectTransform* view = viewRect();
    RectTransform* moved = content.Get();
    // The zero in w makes this a direction, so the translation in the matrices has no effect on
    // it.
    glm::vec4 world = view->transform().localToWorldMatrix() * glm::vec4(viewDelta, 0.0f, 0.0f);
    glm::mat4 parentToWorld(1.0f);
    if (Transform* p = moved->transform().parent()) parentToWorld = p->localToWorldMatrix();
    glm::vec2 local(glm::inverse(parentToWorld) * world);
    // A parent scaled to zero has no usable inverse; a result that is not finite is dropped and
    // the content stays.
    if (std::isfinite(local.x) && std::isfinite(local.y)) moved->SetAnchoredPosition(moved->anchoredPosition() + local);
}

bool ScrollRect::Place(int axis, float position) {
    Span s;
    if (!Measure(axis, s)) return false;
    // Position 0.4 with viewMin 0 and 150 hidden puts the content's start edge at -60, the reverse
    // of the sum in Position.
    float target = s.viewMin - std::clamp(position, 0.0f, 1.0f) * s.hidden;
    float offset = target - s.contentMin;
    if (offset == 0.0f) return false;
    glm::vec2 delta(0.0f);
    delta[axis] = offset;
    MoveContent(delta);
    return true;
}

bool ScrollRect::Accept(float value) const {
    if (!std::isnan(value)) return true;
    Log::Warning("ScrollRect \"" + gameObject().name() + "\": ignored a position that is not a number");
    return false;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (!Accept(position.x) || !Accept(position.y)) return;
    bool moved = Place(0, position.x);
    // Place comes before the || so that the vertical axis is placed even when the horizontal one
    // has already moved.
    moved = Place(1, position.y) || moved;
    if (moved) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    if (Accept(x) && Place(0, x)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    if (Accept(y) && Place(1, y)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    RectTransform* view = viewRect();
    RectTransform* moved = content.Get();
    dragging_ = false;
    if (!view || !moved || !isActiveAndEnabled()) return;
    // From the press, so the content keeps up with the finger over the drag threshold too.
    dragStartPointer_ = view->WorldToLocalPoint(event.pressPosition);
    dragStartContent_ = moved->anchoredPosition();
    dragging_ = std::isfinite(dragStartPointer_.x) && std::isfinite(dragStartPointer_.y);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    RectTransform* view = viewRect();
    RectTransform* moved = content.Get();
    if (!dragging_ || !view || !moved) return;
    glm::vec2 pointer = view->WorldToLocalPoint(event.position);
    if (!std::isfinite(pointer.x) || !std::isfinite(pointer.y)) return;
    glm::vec2 before = normalizedPosition();
    // The content follows the finger from where both were at the start of the drag, on the
    // axes that scroll, and stops at the ends of the range.
    glm::vec2 wanted = pointer - dragStartPointer_;
    Span s;
    for (int axis = 0; axis < 2; ++axis)
        if (!(axis == 0 ? horizontal : vertical) || !Measure(axis, s)) wanted[axis] = 0.0f;
    // Going back to the start first makes each move absolute, so being stopped at an end does not
    // shift the content against the finger later in the drag.
    moved->SetAnchoredPosition(dragStartContent_);
    MoveContent(wanted);
    for (int axis = 0; axis < 2; ++axis) {
        float p = Position(axis);
        // Place clamps, so content dragged to -0.2 returns to 0 and content at 1.3 returns to 1.
        if (p < 0.0f || p > 1.0f) Place(axis, p);
    }
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

} // namespace engine
