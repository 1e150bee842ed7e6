/*
 * Keeps a picture as one tightly packed byte buffer in which pixel (x, y) starts at (y * width +
 * x) * 4, so in a picture 10 wide, (3, 2) starts at byte 92.
 */
#include "engine/frontend/RgbaImage.h"

#include <algorithm>
#include <cstring>

namespace engine {

RgbaImage::RgbaImage(int w, int h, glm::u8vec4 fill) : width(w), height(h) {
    // A negative side counts as 0 here, giving an empty buffer; width and height still keep the
    // values passed in.
    pixels.resize(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

glm::u8vec4 RgbaImage::At(int x, int y) const {
    // Unchecked: x and y must lie inside the picture.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::Set(int x, int y, glm::u8vec4 colour) {
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void RgbaImage::FlipRows() {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // The indices meet in the middle, so an odd middle row stays put and a height below 2 changes
    // nothing.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = &pixels[static_cast<std::size_t>(top) * row];
        std::uint8_t* b = &pixels[static_cast<std::size_t>(bottom) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}

} // namespace engine
