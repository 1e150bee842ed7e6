#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <string>

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

template <>
struct EnumNames<TextAlignment> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                               "LowerLeft",  "LowerCenter",  "LowerRight"};
        return names;
    }
};

// A label over the element's rectangle, wrapped to its width. Colour tags such as
// "<color=#FF0000>red</color>" stay in the string as written; the frontend draws them.
// Labels let pointers through unless made raycast targets, so a caption never blocks the
// button it sits on.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
};

} // namespace engine
