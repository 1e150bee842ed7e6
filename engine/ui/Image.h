#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <string>

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 2> names{"Simple", "Filled"};
        return names;
    }
};
template <>
struct EnumNames<FillMethod> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 3> names{"Horizontal", "Vertical", "Radial360"};
        return names;
    }
};

// A sprite (by name; none draws a plain coloured quad) stretched over the element, whole or
// filled to a fraction.
class Image final : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    // The shown fraction of a filled image, always within [0, 1].
    float fillAmount() const;
    // Clamped into [0, 1]; a value that is not a number empties the image.
    void SetFillAmount(float amount);

private:
    friend void RegisterUiTypes();
    float fillAmount_ = 1.0f;
};

} // namespace engine
