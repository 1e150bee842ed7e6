#pragma once

#include "engine/frontend/GpuMesh.h"
#include "engine/frontend/SceneRenderer.h"
#include "engine/render/DrawList.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class SpriteLibrary;
class TextCache;
class TextRasterizer;
class World;

// Draws a world's 3D scene from its draw list: the drawing camera's view cleared to the sky
// (or the camera's colour), opaque meshes, blob shadows on the ground, then translucent
// meshes in list order, outlines around their meshes, particles and world-space labels
// facing the camera. Meshes fade into the clear colour by the sky's fog. Without a camera
// only the sky shows. Copies that share a mesh and a look are drawn in one instanced draw,
// which is what keeps hundreds of objects cheap on a software renderer.
class SceneDrawer {
public:
    SceneDrawer(SpriteLibrary& sprites, TextCache& texts, TextRasterizer& rasterizer);

    bool Init(std::string& error);
    // The drawing camera's view, or with a camera that camera's (a camera image's texture).
    void Draw(World& world, glm::ivec2 viewport, const Camera* camera = nullptr);

    // What the last Draw drew (the last camera view of the interface, when it has any); what
    // lay wholly outside the view is not counted.
    struct Counts {
        int meshes = 0;
        int particles = 0;
        int labels = 0;
        int shadows = 0;
    };
    Counts lastCounts() const { return counts_; }

    // Meshes without a material.
    static constexpr glm::vec4 kDefaultColour{0.8f, 0.8f, 0.8f, 1.0f};
    // Labels are drawn at this many pixels a line and scaled to their world size.
    static constexpr int kLabelPixels = 64;

private:
    // How a material draws, as far as a shared draw goes.
    struct Look {
        const Texture* texture = nullptr;
        bool unlit = false;
        TextureMapping mapping = TextureMapping::Stretch;
        float tiling = 1.0f;
        float outlineWidth = 0.0f;  // above 0: an outline batch
        bool operator==(const Look&) const = default;
    };
    // Copies of one mesh with one look.
    struct Batch {
        PrimitiveMesh mesh;
        Look look;
        std::vector<MeshInstance> instances;
    };
    Look LookOf(const Material& material);
    Batch& BatchFor(std::vector<Batch>& batches, PrimitiveMesh mesh, const Look& look);
    void DrawBatch(const Batch& batch);
    void DrawMeshes();
    void DrawShadows();
    void SetFrustum(const glm::mat4& viewProj);
    bool InView(glm::vec3 centre, float radius) const;
    bool InView(const MeshDraw& m) const;

    SpriteLibrary& sprites_;
    TextCache& texts_;
    TextRasterizer& rasterizer_;
    SceneRenderer renderer_;
    std::array<GpuMesh, 5> meshes_;  // by PrimitiveMesh
    DrawList list_;
    std::vector<Billboard> particles_;
    std::vector<Batch> opaque_, outlines_;
    Batch translucentRun_{PrimitiveMesh::Box, {}, {}};
    std::vector<MeshInstance> shadowInstances_;
    // Materials are shared and immutable: one texture look-up per material.
    struct MaterialTexture {
        std::string name;
        const Texture* texture = nullptr;
    };
    std::unordered_map<const MaterialData*, MaterialTexture> textureOf_;
    Texture shadowTexture_;
    Counts counts_;
    std::array<glm::vec4, 6> frustum_{};
};

} // namespace engine
