#pragma once

#include "engine/frontend/RgbaImage.h"

#include <glm/glm.hpp>

namespace test {

// How many pixels of a box (left, top, width, height; rows from the top) pass a test.
template <class F>
int Count(const engine::RgbaImage& image, glm::ivec4 box, F&& test) {
    int n = 0;
    for (int y = box.y; y < box.y + box.w; ++y)
        for (int x = box.x; x < box.x + box.z; ++x) n += test(glm::ivec3(glm::ivec4(image.At(x, y)))) ? 1 : 0;
    return n;
}

} // namespace test
