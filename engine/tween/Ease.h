#pragma once

#include "engine/content/TypeRegistry.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {

// The easing curves of tweens: linear and the in, out and in-out forms of each family.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased progress at t in [0, 1]: exactly 0 at 0 and exactly 1 at 1 (back and elastic
// overshoot in between).
float Evaluate(Ease ease, float t);

std::optional<Ease> EaseFromName(std::string_view name);

} // namespace engine

template <>
struct engine::EnumNames<engine::Ease> {
    static std::span<const std::string_view> Names() {
        static constexpr std::string_view names[] = {
            "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",     "InOutQuad",
            "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",  "InQuint",
            "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",      "OutCirc",
            "InOutCirc", "InBack",     "OutBack",      "InOutBack",  "InElastic", "OutElastic",  "InOutElastic",
            "InBounce",  "OutBounce",  "InOutBounce"};
        return names;
    }
};
