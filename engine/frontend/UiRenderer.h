#pragma once

#include "engine/frontend/GlProgram.h"
#include "engine/frontend/Texture.h"

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A screen rectangle in pixels, origin bottom left, y up.
struct PixelRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// How much of an image a fill shows, and from where.
struct FillShape {
    enum class Method { Horizontal, Vertical, Radial360 };
    Method method = Method::Radial360;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;
    float amount = 1.0f;  // 0..1
};

// The outline of a filled image in its own unit square (u right, v up), as a fan of
// triangles: every three points are one triangle. Empty when nothing shows.
std::vector<glm::vec2> FillTriangles(const FillShape& fill);

// Draws the interface in screen pixels on top of the 3D scene: coloured or textured quads
// with any four corners (rotated elements), fills, and pre-drawn labels, each optionally
// clipped to a rectangle. Draws are batched until the texture or the clip changes.
class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool Init(std::string& error);

    void Begin(glm::ivec2 viewport);
    // Corners: bottom left, top left, top right, bottom right. No texture: a plain colour.
    void DrawQuad(const std::array<glm::vec2, 4>& corners, glm::vec4 colour, const Texture* texture,
                  const std::optional<PixelRect>& clip = std::nullopt);
    void DrawFill(const std::array<glm::vec2, 4>& corners, glm::vec4 colour, const Texture* texture, const FillShape& fill,
                  const std::optional<PixelRect>& clip = std::nullopt);
    // Sends what is batched to the GPU.
    void End();

private:
    void Emit(const std::array<glm::vec2, 4>& corners, glm::vec2 uv, glm::vec4 colour);
    void Prepare(const Texture* texture, const std::optional<PixelRect>& clip);
    void Flush();

    GlProgram program_;
    GLint screenUniform_ = -1;
    GLuint vao_ = 0, vbo_ = 0;
    Texture white_;
    std::vector<float> vertices_;
    const Texture* batchTexture_ = nullptr;
    std::optional<PixelRect> batchClip_;
    glm::ivec2 viewport_{1};
};

} // namespace engine
