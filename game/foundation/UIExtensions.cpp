#include "game/foundation/UIExtensions.h"

#include "engine/ui/LayoutService.h"

#include <algorithm>
#include <cmath>
#include <limits>

UIExtensions::Bounds UIExtensions::TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target) {
    if (!source) return {};
    glm::mat4 toLocal = target.worldToLocalMatrix();
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(-std::numeric_limits<float>::max());
    for (const glm::vec3& corner : source->GetWorldCorners()) {
        glm::vec3 p(toLocal * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

float UIExtensions::ScrollableLength(const engine::ScrollRect& scrollRect, int axis) {
    const engine::RectTransform* view = scrollRect.viewRect();  // the viewport, else its own rectangle
    if (!view) return 0.0f;
    glm::vec2 viewSize = view->rect().size();
    glm::vec3 contentSize(0.0f);
    if (const engine::RectTransform* content = scrollRect.content.Get())
        contentSize = TransformBoundsTo(content, view->transform()).size();
    return contentSize[axis] - viewSize[axis];
}

float UIExtensions::NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance) {
    float length = ScrollableLength(scrollRect, axis);
    if (!(length > 0.0f) || !std::isfinite(length)) return 0.0f;
    return distance / length;
}

void UIExtensions::ScrollToCenter(engine::ScrollRect& scrollRect, const engine::RectTransform& target, Axis axis) {
    const int index = axis == Axis::Vertical ? 1 : 0;
    // A list filled since the last drawn frame (or in a run that draws none) measures where
    // its layout group puts the slots, not where they were made.
    engine::LayoutService::Of(scrollRect.world()).LayOut();
    // Content no longer than the view has no scroll range: the fraction would divide by zero.
    float length = ScrollableLength(scrollRect, index);
    if (!(length > 0.0f) || !std::isfinite(length)) return;

    const engine::RectTransform* view = scrollRect.viewRect();
    engine::Rect viewRect = view->rect();
    Bounds box = TransformBoundsTo(&target, view->transform());
    float viewCenter = index == 1 ? viewRect.y + viewRect.height / 2.0f : viewRect.x + viewRect.width / 2.0f;
    float distance = viewCenter - box.center[index];
    float current = index == 1 ? scrollRect.verticalNormalizedPosition() : scrollRect.horizontalNormalizedPosition();
    float position = current - NormalizeScrollDistance(scrollRect, index, distance);
    if (!std::isfinite(position)) return;
    position = std::clamp(position, 0.0f, 1.0f);
    if (index == 1)
        scrollRect.SetVerticalNormalizedPosition(position);
    else
        scrollRect.SetHorizontalNormalizedPosition(position);
}
