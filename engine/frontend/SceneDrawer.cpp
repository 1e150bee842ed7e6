#include "engine/frontend/SceneDrawer.h"

#include "engine/core/World.h"
#include "engine/frontend/SpriteLibrary.h"
#include "engine/frontend/TextCache.h"
#include "engine/frontend/TextRasterizer.h"

namespace engine {

SceneDrawer::SceneDrawer(SpriteLibrary& sprites, TextCache& texts, TextRasterizer& rasterizer)
    : sprites_(sprites), texts_(texts), rasterizer_(rasterizer) {}

bool SceneDrawer::Init(std::string& error) {
    if (!renderer_.Init(error)) return false;
    meshes_[static_cast<int>(PrimitiveMesh::Box)] = GpuMesh(BuildBox());
    meshes_[static_cast<int>(PrimitiveMesh::Sphere)] = GpuMesh(BuildSphere());
    meshes_[static_cast<int>(PrimitiveMesh::Capsule)] = GpuMesh(BuildCapsule());
    meshes_[static_cast<int>(PrimitiveMesh::Cylinder)] = GpuMesh(BuildCylinder());
    meshes_[static_cast<int>(PrimitiveMesh::Quad)] = GpuMesh(BuildQuad());
    return true;
}

void SceneDrawer::Draw(World& world, glm::ivec2 viewport) {
    GatherDrawList(world, list_);
    counts_ = {};
    ViewParams view;
    view.clearColour = list_.skyMaterial ? list_.skyMaterial.colour() : list_.skyColour;
    if (list_.camera) {
        view.cameraWorld = list_.camera->world;
        view.fieldOfView = list_.camera->fieldOfView;
        view.nearClip = list_.camera->nearClip;
        view.farClip = list_.camera->farClip;
        if (list_.camera->clear == CameraClear::Colour) view.clearColour = list_.camera->clearColour;
    }
    renderer_.Begin(view, viewport);
    if (!list_.camera) return;

    DrawMeshes(false);
    DrawMeshes(true);

    particles_.clear();
    for (const Particle& p : list_.particles) particles_.push_back({p.position, glm::vec2(p.size), p.colour});
    renderer_.DrawParticles(particles_);
    counts_.particles = static_cast<int>(particles_.size());

    const float lineHeight = static_cast<float>(std::max(rasterizer_.LineHeight(kLabelPixels), 1));
    for (const TextDraw& t : list_.texts) {
        if (t.text.empty() || t.colour.a <= 0.0f) continue;
        const Texture& label = texts_.Get(t.text, kLabelPixels, 0.0f, t.colour, LineAlign::Centre);
        // A line is `size` world units high, times the transform's own vertical scale.
        const float unitsPerPixel = t.size * glm::length(glm::vec3(t.world[1])) / lineHeight;
        const glm::vec2 size = glm::vec2(label.size()) * unitsPerPixel;
        renderer_.DrawLabel(label, {glm::vec3(t.world[3]), size, {1.0f, 1.0f, 1.0f, t.colour.a}});
        ++counts_.labels;
    }
}

void SceneDrawer::DrawMeshes(bool translucent) {
    for (const MeshDraw& m : list_.meshes) {
        SceneRenderer::MeshStyle style;
        style.colour = m.material ? m.material.colour() : kDefaultColour;
        if ((style.colour.a < 1.0f) != translucent) continue;
        if (m.material && !m.material.texture().empty()) style.texture = &sprites_.Get(m.material.texture());
        style.unlit = m.material.unlit();
        style.twoSided = m.mesh == PrimitiveMesh::Quad;
        const GpuMesh& mesh = meshes_[static_cast<int>(m.mesh)];
        if (m.outline) renderer_.DrawOutline(mesh, m.world, m.outline->colour, m.outline->width);
        renderer_.DrawMesh(mesh, m.world, style);
        ++counts_.meshes;
    }
}

} // namespace engine
