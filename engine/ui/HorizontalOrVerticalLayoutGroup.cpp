/*
 * Places children in a row or a column with one piece of code: axis_ picks the vector component
 * along the line, and the other runs across it. PreferredSize sums up the children's own sizes,
 * while SetLayout first settles every child's size and the total length, then walks a cursor along
 * the line and hands each rectangle to Place.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int along = axis_, across = 1 - axis_;
    glm::vec2 size(0.0f);
    for (const RectTransform* child : children) {
        const glm::vec2 s = SizeOf(*child);
        size[along] += s[along];
        size[across] = std::max(size[across], s[across]);
    }
    // The guard matters for an empty group: its unsigned size minus 1 would wrap to a huge number.
    if (children.size() > 1) size[along] += spacing * static_cast<float>(children.size() - 1);
    return size + padding.total();
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const int along = axis_, across = 1 - axis_;
    const Rect ownRect = own->rect();
    const glm::vec2 inner = ownRect.size() - padding.total();
    const glm::bvec2 control(controlChildWidth, controlChildHeight);
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    // Inner length 320 with 3 children and spacing 10 leaves 300, so 100 each. The empty case has
    // already returned, so the divisor is at least 1.
    const float shared = (inner[along] - gaps) / static_cast<float>(children.size());

    std::vector<glm::vec2> sizes;
    // The full length must be known before the first child is placed, as alignment shifts the line
    // as a whole.
    float length = gaps;
    for (const RectTransform* child : children) {
        glm::vec2 s = SizeOf(*child);
        if (control[along]) s[along] = shared;
        if (control[across]) s[across] = inner[across];
        sizes.push_back(s);
        length += s[along];
    }
    // Offsets from the top left, y down.
    const glm::vec2 align = AlignmentFractions();
    const glm::vec2 start(padding.left, padding.top);
    // When the group controls the length, the children and gaps fill the inner length, so
    // alignment along the line has no effect beyond rounding.
    float cursor = start[along] + (inner[along] - length) * align[along];
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 at;
        at[along] = cursor;
        at[across] = start[across] + (inner[across] - sizes[i][across]) * align[across];
        Place(i, *children[i], {at.x, at.y, sizes[i].x, sizes[i].y}, ownRect);
        cursor += sizes[i][along] + spacing;
    }
}

} // namespace engine
