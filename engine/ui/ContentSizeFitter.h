#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

#include <array>

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

template <>
struct EnumNames<FitMode> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 2> names{"Unconstrained", "PreferredSize"};
        return names;
    }
};

// Sizes its element to the preferred size of the layout group on the same object, on the
// axes it fits, keeping the pivot where it is: a scroll view's content anchored and pivoted
// at its top grows downwards as slots are added. Without a layout group it changes nothing.
class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit now (the toolkit calls it in its layout pass).
    void SetLayout();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
