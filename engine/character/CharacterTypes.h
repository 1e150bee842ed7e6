#pragma once

#include "engine/character/WalkingCharacter.h"
#include "engine/content/TypeRegistry.h"

#include <array>
#include <span>
#include <string_view>

namespace engine {

template <>
struct EnumNames<RotationMode> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 4> names{"None", "OrientToMovement", "OrientToCameraView",
                                                               "OrientWithRootMotion"};
        return names;
    }
};

// Registers the walking character, its movement motor, the follow camera and the
// first-person look with their authored fields.
void RegisterCharacterTypes();

} // namespace engine
