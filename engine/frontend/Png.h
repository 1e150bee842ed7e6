#pragma once

#include "engine/frontend/RgbaImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// PNG files of our own making and reading, with no image library.
//
// Encoding writes 8-bit RGBA with stored (uncompressed) deflate blocks: larger files, but
// exact, simple and fast enough for screenshots. Decoding reads any non-interlaced 8-bit
// PNG (grey, grey with alpha, RGB, RGBA, palette with transparency) with full inflate, so
// sprites drawn in any paint program load.
class Png {
public:
    static std::vector<std::uint8_t> Encode(const RgbaImage& image);
    // The picture, or none with the reason in error.
    static std::optional<RgbaImage> Decode(std::span<const std::uint8_t> bytes, std::string& error);

    static bool WriteFile(const std::string& path, const RgbaImage& image, std::string& error);
    static std::optional<RgbaImage> ReadFile(const std::string& path, std::string& error);

    // Pictures larger than this on either side are refused rather than allocated.
    static constexpr int kMaxSide = 16384;
};

} // namespace engine
