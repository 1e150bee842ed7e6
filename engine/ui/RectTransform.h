#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <array>
#include <glm/glm.hpp>

namespace engine {

class Canvas;
class GameObject;

// The rectangle of an interface element, beside its object's Transform. The element's
// rectangle follows its parent's: each anchor is a fraction of the parent rectangle, the
// size is the anchors' span plus `sizeDelta`, and the pivot (a fraction of the element's
// own rectangle) sits at `anchoredPosition` from the anchors' reference point.
//
// The Transform's local position stays the pivot's place in the parent's local space, so
// code and tweens may move either: a change to the local position is taken back into the
// anchored position at the next layout, and a parent that changes size carries its anchored
// children along; at an element's first layout its anchored position (as authored) places
// it. The Transform's rotation and scale apply as usual. A root canvas drives
// its own rectangle and Transform from the screen (see Canvas).
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);

    // The rectangle in the element's own local space: its minimum corner is −pivot × size.
    Rect rect() const;
    // The rectangle's corners in world space (screen pixels for a screen canvas): bottom
    // left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The enclosing axis-aligned rectangle of the world corners.
    Rect WorldRect() const;
    // A world point (z of the element's plane ignored) in the element's local space, the
    // space of rect(). Gives NaN when the element is scaled to nothing.
    glm::vec2 WorldToLocalPoint(glm::vec2 world) const;
    // A local direction of this element in its parent's local space (its rotation and scale).
    glm::vec2 LocalToParentVector(glm::vec2 local) const;

    // The parent's rectangle transform, if the parent object has one.
    RectTransform* parentRect() const;

    // Places the element under a parent rectangle that is already laid out and gives its own
    // rectangle. Walks of a whole tree call it top down; queries lay out their chain themselves.
    Rect LayOut(const Rect& parentRect) const;

private:
    friend void RegisterUiTypes();

    // Lays out the chain from the root down to this element.
    Rect Resolve() const;
    // A change of the layout values: first a layout takes in any move of the Transform made
    // since the last one, then a second places the element by the new values.
    template <class F>
    void Change(F&& change) {
        Resolve();
        change();
        Resolve();
    }
    Rect LayOutScreen(const Canvas& canvas) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    // The authored or last set anchored position; layouts keep it in step with the Transform.
    mutable glm::vec2 anchored_{0.0f};
    mutable glm::vec2 lastPlaced_{0.0f};  // the local position the last layout wrote or accepted
    mutable glm::vec2 lastReference_{0.0f};
    mutable bool placed_ = false;
};

// The element's RectTransform, added when the object has none.
RectTransform& RequireRectTransform(GameObject& object);

} // namespace engine
