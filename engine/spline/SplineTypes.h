#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/spline/SplineFollower.h"

#include <array>
#include <span>
#include <string_view>

namespace engine {

template <>
struct EnumNames<SplineLoopMode> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 2> names{"Loop", "PingPong"};
        return names;
    }
};

// Registers the spline follower with its authored fields.
void RegisterSplineTypes();

} // namespace engine
