#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <glm/glm.hpp>

// Scroll-view helpers.
class UIExtensions {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    struct Bounds {
        glm::vec3 center{0.0f};
        glm::vec3 extents{0.0f};
        glm::vec3 size() const { return extents * 2.0f; }
    };

    // Scrolls so that the target's centre meets the view's centre along the axis, as far as
    // the scroll range allows. Content no longer than the view leaves the position as it is.
    static void ScrollToCenter(engine::ScrollRect& scrollRect, const engine::RectTransform& target, Axis axis);
    // The box around the source's four world corners, in the target's local space; an empty
    // box at the origin without a source.
    static Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);
    // A distance in view units as a fraction of the scrollable length along the axis
    // (0 horizontal, 1 vertical); 0 when there is nothing to scroll.
    static float NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance);

private:
    // How much longer the content is than the view along the axis.
    static float ScrollableLength(const engine::ScrollRect& scrollRect, int axis);
};
