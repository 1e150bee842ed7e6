#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

#include <array>
#include <glm/glm.hpp>
#include <span>
#include <string_view>

namespace engine {

// How a root canvas turns screen pixels into canvas units.
enum class CanvasScaleMode {
    ConstantPixelSize,   // one canvas unit is `scaleFactor` pixels
    ScaleWithScreenSize, // the reference resolution is scaled to the screen by width, height or between
};

template <>
struct EnumNames<CanvasScaleMode> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 2> names{"ConstantPixelSize", "ScaleWithScreenSize"};
        return names;
    }
};

// A tree of interface elements drawn on the screen. A root canvas (no canvas above it)
// covers the whole screen: its rectangle is the screen size in canvas units and its
// Transform maps canvas units to screen pixels (origin bottom left, y up). Root canvases
// draw in `sortingOrder`, ties in scene order; inside one, later siblings draw on top of
// earlier ones and children on top of their parent. A nested canvas is an ordinary element
// unless it overrides sorting, in which case its subtree draws as a layer of its own.
class Canvas final : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                      // for ConstantPixelSize
    glm::vec2 referenceResolution{800.0f, 600.0f}; // for ScaleWithScreenSize
    float matchWidthOrHeight = 0.0f;               // 0 matches the width, 1 the height
    int sortingOrder = 0;
    bool overrideSorting = false;                  // nested canvases only

    // No canvas on any ancestor.
    bool IsRoot() const;
    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFor(glm::vec2 screen) const;

    void OnCreate() override;
};

} // namespace engine
