#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class RectTransform;

// Places the children of its element, so lists of slots are not placed by hand. A layout
// group drives each laid-out child's anchors (its parent's top left corner), anchored
// position and, where the group says so, size; its own rectangle stays as authored unless a
// ContentSizeFitter on the same object sizes it to PreferredSize().
//
// Laid-out children are the active children with a RectTransform, in child order; inactive
// ones are skipped and leave no gap. `padding` is kept clear inside the group's edges and
// `childAlignment` places the children's block inside what is left when the block is smaller.
// The toolkit lays groups out before it draws and before a pointer is hit tested (see
// LayoutRebuilder), so a group follows its children as they come and go.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAlignment childAlignment = TextAlignment::UpperLeft;

    // The size (canvas units) the group needs around its laid-out children as they stand.
    virtual glm::vec2 PreferredSize() const = 0;
    // Places the laid-out children inside the group's rectangle.
    virtual void SetLayout() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The active children that a group places.
    std::vector<RectTransform*> LaidOutChildren() const;

protected:
    // Fractions of the free space left of and above the block, by `childAlignment`.
    glm::vec2 AlignmentFractions() const;
    // Puts the laid-out child number `index` at `box`: x and y measured right and down from
    // the top left corner of the group's rectangle `own`.
    void Place(std::size_t index, RectTransform& child, const Rect& box, const Rect& own);
    // A child's size without laying it out again when its anchors are a point.
    static glm::vec2 SizeOf(const RectTransform& child);

private:
    // The child placed last time at each index, so a settled child is checked, not resolved.
    std::vector<Ref<RectTransform>> placed_;
};

} // namespace engine
