#pragma once

#include "engine/content/TypeRegistry.h"

#include <array>
#include <span>
#include <string_view>

// How a popup's panel comes and goes.
enum class PopupTweenType : int {
    Scale = 0,     // local scale between TweenStats.From and To
    Position = 1,  // local position between TweenStats.From and To
    Static = 2,    // on and off at once
    Fade = 3,      // the panel image's alpha between 0 and FadeValue
};

template <>
struct engine::EnumNames<PopupTweenType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 4> names{"Scale", "Position", "Static", "Fade"};
        return names;
    }
};
