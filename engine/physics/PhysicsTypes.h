#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"

#include <array>
#include <span>
#include <string_view>

namespace engine {

template <>
struct EnumNames<CapsuleDirection> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 3> names{"X", "Y", "Z"};
        return names;
    }
};

// Registers the colliders, the body and the character controller with their authored fields.
void RegisterPhysicsTypes();

} // namespace engine
