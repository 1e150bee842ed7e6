/*
 * Downloads an image and reads just enough of its header to learn the size and format; the pixels
 * stay encoded. Download waits for the request, then LoadImage tries the PNG reader and, if that
 * refuses, the JPEG reader. Both readers check the length before they read, since BigEndian does
 * no bounds check of its own.
 */
#include "game/foundation/DownloadTextureCustom.h"

#include "game/foundation/HTTPClientMain.h"

namespace ZubGame {

namespace {
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended; 00 00 01 2C gives 300.
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool ReadPngSize(std::string_view bytes, int& width, int& height) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // Width and height end at byte 24, after the signature, the chunk length and the chunk type.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return false;
    width = static_cast<int>(BigEndian(bytes, 16, 4));
    height = static_cast<int>(BigEndian(bytes, 20, 4));
    return true;
}

bool ReadJpegSize(std::string_view bytes, int& width, int& height) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return false;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return false;
        auto marker = static_cast<unsigned char>(bytes[at + 1]);
        std::size_t length = BigEndian(bytes, at + 2, 2);
        // The three excluded codes lie in the frame range but carry no image size.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) return false;
            height = static_cast<int>(BigEndian(bytes, at + 5, 2));
            width = static_cast<int>(BigEndian(bytes, at + 7, 2));
            return true;
        }
        if (length < 2) return false;
        // The length counts its own two bytes but not the marker's two: from 2, a length of 16
        // leads to 20.
        at += 2 + length;
    }
    return false;
}
} // namespace

bool Texture2D::LoadImage(std::string_view bytes) {
    int w = 0, h = 0;
    TextureFormat f;
    if (ReadPngSize(bytes, w, h))
        f = TextureFormat::RGBA32;
    else if (ReadJpegSize(bytes, w, h))
        f = TextureFormat::RGB24;
    else
        return false;
    // A PNG side of 2^31 or more turns negative in the cast and is refused here, before any field
    // changes.
    if (w <= 0 || h <= 0) return false;
    width = w;
    height = h;
    format = f;
    data.assign(bytes);
    return true;
}

engine::Routine DownloadTextureCustom::Download(std::string url, Callback callback) {
    auto request = std::make_shared<WebRequest>("GET", std::move(url));
    co_await SendAndWait(request);
    std::shared_ptr<Texture2D> texture;
    if (request->succeeded()) {
        texture = std::make_shared<Texture2D>();
        if (!texture->LoadImage(request->body())) texture.reset();
    }
    if (callback) callback(std::move(texture));
}

} // namespace ZubGame
