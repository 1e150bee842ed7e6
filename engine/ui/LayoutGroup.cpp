/*
 * The part layout groups share: an enabled group keeps itself in the lists of its world's
 * LayoutService, whose pass calls SetLayout on it. The helpers below gather the children, turn the
 * alignment into fractions and write one child's rectangle. Place remembers which child it put at
 * each index, and leaves one that is still where it belongs untouched.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void LayoutGroup::OnCreate() { RequireRectTransform(gameObject()); }
void LayoutGroup::OnEnable() { LayoutService::Of(world()).groups_.push_back(this); }
void LayoutGroup::OnDisable() { std::erase(LayoutService::Of(world()).groups_, this); }

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : gameObject().children())
        if (child->activeSelf())
            if (RectTransform* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

glm::vec2 LayoutGroup::AlignmentFractions() const {
    const int i = static_cast<int>(childAlignment);
    // Needs the enumerators numbered from 0, row by row, three to a row: value 5 gives column 2
    // and row 1, so (1, 0.5).
    return {0.5f * static_cast<float>(i % 3), 0.5f * static_cast<float>(i / 3)};
}

glm::vec2 LayoutGroup::SizeOf(const RectTransform& child) {
    // With both anchors on one point the span adds nothing, so sizeDelta is the whole size; rect()
    // would lay out the chain up to the root.
    return child.anchorMin() == child.anchorMax() ? child.sizeDelta() : child.rect().size();
}

void LayoutGroup::Place(std::size_t index, RectTransform& child, const Rect& box, const Rect& own) {
    const glm::vec2 corner(0.0f, 1.0f);
    // The pivot's offset from the top left corner: right and down are +x and −y.
    const glm::vec2 pivot = child.pivot();
    // A box at (10, 20) sized 100 by 40 with a centred pivot gives (60, -40).
    const glm::vec2 anchored(box.x + pivot.x * box.width, -(box.y + (1.0f - pivot.y) * box.height));
    if (placed_.size() <= index) placed_.resize(index + 1);
    if (placed_[index] == &child && child.anchorMin() == corner && child.anchorMax() == corner && child.sizeDelta() == box.size()) {
        // Where the child's own layout would put it, worked out the same way.
        const glm::vec2 wanted = own.min() + own.size() * glm::mix(corner, corner, pivot) + anchored;
        // The comparison is exact, so `wanted` must round as RectTransform::LayOut does, down to
        // the mix of two equal corners.
        if (glm::vec2(child.transform().localPosition()) == wanted) return;
    }
    if (child.anchorMin() != corner || child.anchorMax() != corner) child.SetAnchors(corner, corner);
    if (child.sizeDelta() != box.size()) child.SetSizeDelta(box.size());
    // anchoredPosition() first takes in a move made through the Transform, so a child that was
    // moved is put back here.
    if (child.anchoredPosition() != anchored) child.SetAnchoredPosition(anchored);
    placed_[index] = &child;
}

} // namespace engine
