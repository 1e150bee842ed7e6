#pragma once

// Pixel checks of window tests' frames.

#include "engine/frontend/RgbaImage.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace test {

// A named place of a frame, in pixels from the top left.
struct Spot {
    const char* what;
    glm::ivec2 at;
};

inline testing::AssertionResult Near(const engine::RgbaImage& image, Spot spot, glm::ivec3 want, int tolerance = 6) {
    const glm::ivec3 got(glm::ivec4(image.At(spot.at.x, spot.at.y)));
    const glm::ivec3 d = glm::abs(got - want);
    if (d.r <= tolerance && d.g <= tolerance && d.b <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << spot.what << " at (" << spot.at.x << ", " << spot.at.y << ") is (" << got.r << ", "
                                       << got.g << ", " << got.b << "), not (" << want.r << ", " << want.g << ", " << want.b << ")";
}

// How many pixels of a box (left, top, width, height; rows from the top) pass a test.
template <class F>
int Count(const engine::RgbaImage& image, glm::ivec4 box, F&& test) {
    int n = 0;
    for (int y = box.y; y < box.y + box.w; ++y)
        for (int x = box.x; x < box.x + box.z; ++x) n += test(glm::ivec3(glm::ivec4(image.At(x, y)))) ? 1 : 0;
    return n;
}

} // namespace test
