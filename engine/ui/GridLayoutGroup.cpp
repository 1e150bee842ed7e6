/*
 * Lays children out in a grid of equal cells. FilledCells turns a child count into columns and
 * rows, and both PreferredSize and SetLayout build on it, so the size reported and the block
 * placed agree. Indexing a vector by 0 for x and 1 for y lets the same code fill rows first or
 * columns first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds up for a non-negative a and positive b: 7 children at 3 per line need 3 lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
} // namespace

void GridLayoutGroup::OnCreate() {
    LayoutGroup::OnCreate();
    const std::string who = "GridLayoutGroup \"" + gameObject().name() + "\": ";
    if (constraint != GridConstraint::Flexible && constraintCount < 1) Log::Warning(who + "constraintCount must be at least 1; using 1");
    if (!(cellSize.x >= 0.0f && cellSize.y >= 0.0f)) Log::Warning(who + "cellSize must not be negative; using 0");
}

glm::ivec2 GridLayoutGroup::FilledCells(int count) const {
    if (count <= 0) return {0, 0};
    const int along = startAxis == GridAxis::Horizontal ? 0 : 1;
    int perLine = 1;
    // perLine counts cells along the start axis. If the fixed count runs across that axis, it is
    // divided out instead: 7 children in 3 fixed columns, filled vertically, go 3 to a column.
    if (constraint == GridConstraint::FixedColumnCount) perLine = along == 0 ? Count() : CeilDiv(count, Count());
    else if (constraint == GridConstraint::FixedRowCount) perLine = along == 1 ? Count() : CeilDiv(count, Count());
    else if (const RectTransform* own = gameObject().GetComponent<RectTransform>()) {
        const float inner = own->rect().size()[along] - padding.total()[along];
        const float step = Cell()[along] + spacing[along];
        // n cells take n steps less one spacing, so one spacing is added before dividing: inner
        // width 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small term stops rounding
        // error from losing a cell that fits exactly.
        if (step > 0.0f) perLine = static_cast<int>(std::floor((inner + spacing[along]) / step + 1e-4f));
    }
    // Capping at count keeps the block to cells in use, so two children in a wide row are aligned
    // as two columns. The early return above keeps the upper bound at 1 or more.
    perLine = std::clamp(perLine, 1, count);
    glm::ivec2 cells;
    cells[along] = perLine;
    cells[1 - along] = CeilDiv(count, perLine);
    return cells;
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    const glm::ivec2 cells = FilledCells(static_cast<int>(LaidOutChildren().size()));
    glm::vec2 size = padding.total();
    for (int axis = 0; axis < 2; ++axis)
        if (cells[axis] > 0) size[axis] += static_cast<float>(cells[axis]) * Cell()[axis] + static_cast<float>(cells[axis] - 1) * spacing[axis];
    // A flexible grid derives its cells per line from this length. Reporting the block's length
    // instead would let a fitter shrink the group to the cells now filled.
    if (constraint == GridConstraint::Flexible)
        if (const RectTransform* own = gameObject().GetComponent<RectTransform>()) {
            const int along = startAxis == GridAxis::Horizontal ? 0 : 1;
            size[along] = own->rect().size()[along];
        }
    return size;
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (children.empty() || !own) return;
    const int count = static_cast<int>(children.size());
    // The count is at least 1 here, so both cell counts are too, and the divisions below never
    // divide by zero.
    const glm::ivec2 cells = FilledCells(count);
    const glm::vec2 cell = Cell(), step = cell + spacing;
    const glm::vec2 block = glm::vec2(cells) * cell + glm::vec2(cells - 1) * spacing;
    const Rect ownRect = own->rect();
    const glm::vec2 inner = ownRect.size() - padding.total();
    // Measured from the top left, y down. The alignment fraction shares out the free space; if the
    // block is larger than the inner size, that space is negative and the block spills over the
    // padding.
    const glm::vec2 origin = glm::vec2(padding.left, padding.top) + (inner - block) * AlignmentFractions();
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        glm::ivec2 at = startAxis == GridAxis::Horizontal ? glm::ivec2(i % cells.x, i / cells.x)
                                                          : glm::ivec2(i / cells.y, i % cells.y);
        // Mirroring the cell index changes the start corner without changing the fill order: in 3
        // columns filled by rows, child 3 moves from (0, 1) to (2, 1).
        if (fromRight) at.x = cells.x - 1 - at.x;
        if (fromBottom) at.y = cells.y - 1 - at.y;
        const glm::vec2 corner = origin + glm::vec2(at) * step;
        Place(static_cast<std::size_t>(i), *children[static_cast<std::size_t>(i)], {corner.x, corner.y, cell.x, cell.y}, ownRect);
    }
}

} // namespace engine
