/*
 * Uploads a picture to an OpenGL texture and owns the resulting handle. Moving passes the handle
 * on and leaves 0 behind, which the destructor skips, so one handle is deleted once. Creating,
 * binding and deleting need the context current.
 */
#include "engine/frontend/Texture.h"

#include <utility>

namespace engine {

namespace {

bool IsOpaque(const RgbaImage& image) {
    // Alpha is the fourth byte of a pixel, hence the start at 3.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return false;
    return true;
}

} // namespace

Texture::Texture(const RgbaImage& image, TextureFilter filter)
    : size_(image.width, image.height),
      opaque_(IsOpaque(image)) {
    glGenTextures(1, &id_);
    // This replaces whatever was bound to the active texture unit.
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (filter == TextureFilter::Pixelated) {
        // Mipmaps keep distant ground from shimmering, and are cheaper to sample; one level
        // a pixel, not a blend of two, halves the reads where it matters, far away.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return;
    }
    // OpenGL's default minifying filter expects mipmaps; none are made here, so without this line
    // the texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

Texture::Texture(Texture&& other) noexcept : id_(std::exchange(other.id_, 0)), size_(other.size_), opaque_(other.opaque_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    // Without this check a self-move would delete the handle it is about to keep.
    if (this != &other) {
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        size_ = other.size_;
        opaque_ = other.opaque_;
    }
    return *this;
}

void Texture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

} // namespace engine
