#pragma once

#include "engine/frontend/RgbaImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Picture files through SDL_image. Encoding writes a compressed 8-bit RGBA PNG; decoding reads
// whatever the library reads (PNG of any colour type and depth, BMP), as straight RGBA.
class Png {
public:
    static std::vector<std::uint8_t> Encode(const RgbaImage& image);
    // The picture, or none with the reason in error.
    static std::optional<RgbaImage> Decode(std::span<const std::uint8_t> bytes, std::string& error);

    static bool WriteFile(const std::string& path, const RgbaImage& image, std::string& error);
    static std::optional<RgbaImage> ReadFile(const std::string& path, std::string& error);

    // Pictures larger than this on either side are refused.
    static constexpr int kMaxSide = 16384;
};

} // namespace engine
