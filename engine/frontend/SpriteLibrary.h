#pragma once

#include "engine/frontend/RgbaImage.h"
#include "engine/frontend/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Sprites and material textures by name, from content/sprites/<name>.png or .bmp. A name
// without a file draws as a generated placeholder (a white rounded tile, so the element's
// colour shows as authored), and the miss is logged once.
class SpriteLibrary {
public:
    // The picture for a name, or none (with the reason in error) when no file can be read.
    static std::optional<RgbaImage> Load(std::string_view name, std::string& error);
    static RgbaImage Placeholder();

    // Needs a current GL context.
    const Texture& Get(std::string_view name);

private:
    std::unordered_map<std::string, Texture> textures_;
};

} // namespace engine
