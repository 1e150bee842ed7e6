#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ZubGame {

enum class TextureFormat { CompressedRGB4, RGB24, RGBA32 };

// A downloaded image: its size, format and encoded bytes (the frontend would decode them).
struct Texture2D {
    int width = 4;
    int height = 4;
    TextureFormat format = TextureFormat::CompressedRGB4;
    bool mipmaps = false;
    std::string data;

    // Takes the size and format of a PNG (RGBA32) or JPEG (RGB24) image; false, leaving the
    // texture as it was, for anything else.
    bool LoadImage(std::string_view bytes);
};

class DownloadTextureCustom : public engine::Component {
public:
    using Callback = std::function<void(std::shared_ptr<Texture2D>)>;

    // A routine for the caller to start: downloads `url` and hands the callback the texture,
    // or none when the download failed or the bytes are not an image.
    static engine::Routine Download(std::string url, Callback callback);
};

} // namespace ZubGame
