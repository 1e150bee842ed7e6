#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one line, in child order: left to right (horizontal) or top to bottom
// (vertical), `spacing` apart. A child keeps its own size unless the group controls that
// axis: along the line, controlled children share the free length equally; across it, they
// fill the group's height (horizontal) or width (vertical) inside the padding.
//
// PreferredSize: the padding plus, along the line, the children's lengths and the spacing
// between them, and across it the largest child.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    glm::vec2 PreferredSize() const override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_; // 0: a row, 1: a column
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace engine
