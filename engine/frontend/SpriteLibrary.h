#pragma once

#include "engine/frontend/RgbaImage.h"
#include "engine/frontend/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Pictures by name: interface sprites from content/sprites/<name>.png (or .bmp), material
// textures from content/textures/<name>.png. A sprite without a file draws as a generated
// placeholder (a white rounded tile, so the element's colour shows as authored); a texture
// without one as plain white, so the material's colour shows. Each miss is logged once.
class SpriteLibrary {
public:
    // The picture for a name, or none (with the reason in error) when no file can be read.
    static std::optional<RgbaImage> Load(std::string_view name, std::string& error);
    static std::optional<RgbaImage> LoadTexture(std::string_view name, std::string& error);
    static RgbaImage Placeholder();

    // Need a current GL context.
    const Texture& Get(std::string_view name);
    const Texture& GetTexture(std::string_view name);

private:
    const Texture& Cached(std::unordered_map<std::string, Texture>& cache, std::string_view name, bool texture);
    std::unordered_map<std::string, Texture> sprites_;
    std::unordered_map<std::string, Texture> textures_;
};

} // namespace engine
