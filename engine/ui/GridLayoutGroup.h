#pragma once

#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <array>

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridCorner> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 4> names{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
        return names;
    }
};
template <>
struct EnumNames<GridAxis> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
        return names;
    }
};
template <>
struct EnumNames<GridConstraint> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 3> names{"Flexible", "FixedColumnCount", "FixedRowCount"};
        return names;
    }
};

// Children in cells of `cellSize`, `spacing` apart, filled from `startCorner` along
// `startAxis` (a horizontal start fills a row before the next). Every laid-out child is
// sized to the cell.
//
// The lines: `FixedColumnCount` and `FixedRowCount` fix that count at `constraintCount`
// (the other follows from the child count); `Flexible` fits as many cells along the start
// axis as the group's inner width (or height) holds, at least one. The block of cells the
// children fill is placed inside the padding by `childAlignment`.
//
// PreferredSize: the padding plus that block. A flexible grid keeps its own length along
// its start axis, so a content-size fitter sizes only the other.
//
// A `constraintCount` below 1 counts as 1 and a negative cell size as 0, with a warning at
// wake naming the object and the field.
class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    glm::vec2 PreferredSize() const override;
    void SetLayout() override;

    // Columns and rows that `count` children fill at the group's current size.
    glm::ivec2 FilledCells(int count) const;

    void OnCreate() override;

private:
    int Count() const { return std::max(constraintCount, 1); }
    glm::vec2 Cell() const { return glm::max(cellSize, glm::vec2(0.0f)); }
};

} // namespace engine
