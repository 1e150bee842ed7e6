/*
 * Turns sprite and texture names into GPU textures, reading the file at the first request and
 * handing out the kept texture afterwards. A failed load is kept too, as a substitute picture, so
 * its warning is logged once and the file isn't tried again.
 */
#include "engine/frontend/SpriteLibrary.h"

#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/frontend/Png.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>

namespace engine {

namespace {

// Extensions are tried in order and the first file that exists decides: if it can't be read, the
// next isn't tried.
std::optional<RgbaImage> LoadFrom(std::string_view folder, std::string_view name, std::initializer_list<const char*> extensions,
                                  std::string& error) {
    if (name.empty()) {
        error = "no " + std::string(folder == "sprites" ? "sprite" : "texture") + " name";
        return std::nullopt;
    }
    std::string tried;
    for (const char* extension : extensions) {
        const std::string relative = std::string(folder) + "/" + std::string(name) + extension;
        auto path = ContentRoot::Resolve(relative, error);
        if (!path) return std::nullopt;  // a name reaching outside the content folder
        std::error_code ec;
        // The overload with an error code reports a missing file as false instead of throwing.
        if (std::filesystem::is_regular_file(*path, ec)) return Png::ReadFile(path->string(), error);
        tried += (tried.empty() ? "" : " or ") + relative;
    }
    error = "no file " + tried;
    return std::nullopt;
}

} // namespace

std::optional<RgbaImage> SpriteLibrary::Load(std::string_view name, std::string& error) {
    return LoadFrom("sprites", name, {".png", ".bmp"}, error);
}

std::optional<RgbaImage> SpriteLibrary::LoadTexture(std::string_view name, std::string& error) {
    return LoadFrom("textures", name, {".png"}, error);
}

RgbaImage SpriteLibrary::Placeholder() {
    constexpr int kSide = 64;
    constexpr float kRadius = 8.0f;
    RgbaImage image(kSide, kSide, {255, 255, 255, 255});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Distance outside the rounded corner, antialiased over one pixel.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, kRadius, kSide - kRadius);
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, kRadius, kSide - kRadius);
            // Pixels away from the corners are clamped to themselves, giving d = -8 and full
            // alpha. Pixel (0, 0) is measured from (8, 8): 10.6 - 8 = 2.6, so it is clear.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) - kRadius;
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f)});
        }
    }
    return image;
}

// References into an unordered_map survive rehashing, so a returned texture stays valid as others
// are added.
const Texture& SpriteLibrary::Cached(std::unordered_map<std::string, Texture>& cache, std::string_view name, bool texture) {
    auto it = cache.find(std::string(name));
    if (it != cache.end()) return it->second;
    std::string error;
    auto image = texture ? LoadTexture(name, error) : Load(name, error);
    if (!image) {
        Log::Warning(std::string(texture ? "texture \"" : "sprite \"") + std::string(name) +
                     (texture ? "\" drawn as plain colour: " : "\" drawn as a placeholder: ") + error);
        // One white pixel leaves a mesh in its own colour, while a missing sprite needs a visible
        // shape.
        image = texture ? RgbaImage(1, 1, {255, 255, 255, 255}) : Placeholder();
    }
    return cache.emplace(std::string(name), Texture(*image, texture ? TextureFilter::Pixelated : TextureFilter::Smooth))
        .first->second;
}

// Two maps, so one name can be both a sprite and a texture.
const Texture& SpriteLibrary::Get(std::string_view name) { return Cached(sprites_, name, false); }

const Texture& SpriteLibrary::GetTexture(std::string_view name) { return Cached(textures_, name, true); }

} // namespace engine
