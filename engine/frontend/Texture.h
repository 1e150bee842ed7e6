#pragma once

#include "engine/frontend/RgbaImage.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine {

// Smooth: linear filtering and clamped edges, for sprites and labels. Pixelated: the nearest
// texel up close, mipmaps far away and repeating edges, for the pixel art on meshes.
enum class TextureFilter { Smooth, Pixelated };

// A 2D RGBA texture on the GPU. Move-only; deletes the texture with it.
class Texture {
public:
    Texture() = default;
    explicit Texture(const RgbaImage& image, TextureFilter filter = TextureFilter::Smooth);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    explicit operator bool() const { return id_ != 0; }
    GLuint id() const { return id_; }
    glm::ivec2 size() const { return size_; }
    // Every pixel fully opaque: drawn without blending.
    bool opaque() const { return opaque_; }
    void Bind(int unit = 0) const;

private:
    GLuint id_ = 0;
    glm::ivec2 size_{0};
    bool opaque_ = false;
};

} // namespace engine
