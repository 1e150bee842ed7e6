#include "engine/frontend/SpriteLibrary.h"

#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/frontend/Png.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {

std::optional<RgbaImage> LoadBmp(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = SDL_LoadBMP(file.string().c_str());
    if (!loaded) {
        error = "\"" + file.string() + "\": " + SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "\"" + file.string() + "\": " + SDL_GetError();
        return std::nullopt;
    }
    RgbaImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

std::optional<RgbaImage> SpriteLibrary::Load(std::string_view name, std::string& error) {
    if (name.empty()) {
        error = "no sprite name";
        return std::nullopt;
    }
    for (const char* extension : {".png", ".bmp"}) {
        std::string relative = "sprites/" + std::string(name) + extension;
        auto path = ContentRoot::Resolve(relative, error);
        if (!path) return std::nullopt;  // a name reaching outside the content folder
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*path, ec)) continue;
        return extension[1] == 'p' ? Png::ReadFile(path->string(), error) : LoadBmp(*path, error);
    }
    error = "no file sprites/" + std::string(name) + ".png or .bmp";
    return std::nullopt;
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
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) - kRadius;
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f)});
        }
    }
    return image;
}

const Texture& SpriteLibrary::Get(std::string_view name) {
    auto it = textures_.find(std::string(name));
    if (it != textures_.end()) return it->second;
    std::string error;
    auto image = Load(name, error);
    if (!image) {
        Log::Warning("sprite \"" + std::string(name) + "\" drawn as a placeholder: " + error);
        image = Placeholder();
    }
    return textures_.emplace(std::string(name), Texture(*image)).first->second;
}

} // namespace engine
