#pragma once

#include "engine/frontend/GpuMesh.h"
#include "engine/frontend/SceneRenderer.h"
#include "engine/render/DrawList.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class SpriteLibrary;
class TextCache;
class TextRasterizer;
class World;

// Draws a world's 3D scene from its draw list: the drawing camera's view cleared to the sky
// (or the camera's colour), opaque meshes, then translucent ones, outlines around their
// meshes, particles and world-space labels facing the camera. Without a camera only the sky
// shows.
class SceneDrawer {
public:
    SceneDrawer(SpriteLibrary& sprites, TextCache& texts, TextRasterizer& rasterizer);

    bool Init(std::string& error);
    void Draw(World& world, glm::ivec2 viewport);

    // What the last frame drew, for the log and tests.
    struct Counts {
        int meshes = 0;
        int particles = 0;
        int labels = 0;
    };
    Counts lastCounts() const { return counts_; }

    // Meshes without a material.
    static constexpr glm::vec4 kDefaultColour{0.8f, 0.8f, 0.8f, 1.0f};
    // Labels are drawn at this many pixels a line and scaled to their world size.
    static constexpr int kLabelPixels = 64;

private:
    void DrawMeshes(bool translucent);

    SpriteLibrary& sprites_;
    TextCache& texts_;
    TextRasterizer& rasterizer_;
    SceneRenderer renderer_;
    std::array<GpuMesh, 5> meshes_;  // by PrimitiveMesh
    DrawList list_;
    std::vector<Billboard> particles_;
    Counts counts_;
};

} // namespace engine
