#include "engine/frontend/SceneDrawer.h"

#include "engine/core/World.h"
#include "engine/frontend/SpriteLibrary.h"
#include "engine/frontend/TextCache.h"
#include "engine/frontend/TextRasterizer.h"

#include <algorithm>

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
    for (const GpuMesh& mesh : meshes_) renderer_.Adopt(mesh);
    return true;
}

void SceneDrawer::Draw(World& world, glm::ivec2 viewport, const Camera* camera) {
    if (camera) GatherDrawList(world, *camera, list_);
    else GatherDrawList(world, list_);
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

    DrawMeshes();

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

SceneDrawer::Batch& SceneDrawer::BatchFor(std::vector<Batch>& batches, PrimitiveMesh mesh, const Texture* texture, bool unlit,
                                          float width) {
    for (Batch& b : batches)
        if (b.mesh == mesh && b.texture == texture && b.unlit == unlit && b.outlineWidth == width) return b;
    // Batches live on from frame to frame (emptied), so a steady scene allocates nothing.
    for (Batch& b : batches) {
        if (b.instances.empty()) {
            b.mesh = mesh, b.texture = texture, b.unlit = unlit, b.outlineWidth = width;
            return b;
        }
    }
    batches.push_back({mesh, texture, unlit, width, {}});
    return batches.back();
}

void SceneDrawer::DrawBatch(const Batch& b) {
    const GpuMesh& mesh = meshes_[static_cast<int>(b.mesh)];
    if (b.outlineWidth > 0.0f) renderer_.DrawOutlines(mesh, b.instances, b.outlineWidth);
    else renderer_.DrawMeshes(mesh, b.instances, {b.texture, b.unlit, b.mesh == PrimitiveMesh::Quad});
}

void SceneDrawer::DrawMeshes() {
    for (auto* batches : {&opaque_, &outlines_})
        for (Batch& b : *batches) b.instances.clear();
    auto colourOf = [](const MeshDraw& m) { return m.material ? m.material.colour() : kDefaultColour; };
    auto textureOf = [&](const MeshDraw& m) {
        return m.material && !m.material.texture().empty() ? &sprites_.Get(m.material.texture()) : nullptr;
    };
    for (const MeshDraw& m : list_.meshes) {
        if (m.outline && m.outline->width > 0.0f)
            BatchFor(outlines_, m.mesh, nullptr, true, m.outline->width).instances.push_back(SceneRenderer::Instance(m.world, m.outline->colour));
        const glm::vec4 colour = colourOf(m);
        if (colour.a < 1.0f) continue;
        BatchFor(opaque_, m.mesh, textureOf(m), m.material.unlit(), 0.0f).instances.push_back(SceneRenderer::Instance(m.world, colour));
        ++counts_.meshes;
    }
    for (const Batch& b : outlines_) DrawBatch(b);
    // Nearest first, so hidden pixels fail the depth test before they are shaded.
    const glm::vec3 eye(list_.camera->world[3]);
    for (Batch& b : opaque_) {
        std::sort(b.instances.begin(), b.instances.end(), [&](const MeshInstance& x, const MeshInstance& y) {
            const glm::vec3 dx = glm::vec3(x.model[3]) - eye, dy = glm::vec3(y.model[3]) - eye;
            return glm::dot(dx, dx) < glm::dot(dy, dy);
        });
        DrawBatch(b);
    }

    // Translucent meshes blend in list order: only neighbours with the same look share a draw.
    Batch& run = translucentRun_;
    run.instances.clear();
    for (const MeshDraw& m : list_.meshes) {
        const glm::vec4 colour = colourOf(m);
        if (colour.a >= 1.0f) continue;
        const Texture* texture = textureOf(m);
        if (!run.instances.empty() && (run.mesh != m.mesh || run.texture != texture || run.unlit != m.material.unlit())) {
            DrawBatch(run);
            run.instances.clear();
        }
        run.mesh = m.mesh, run.texture = texture, run.unlit = m.material.unlit(), run.outlineWidth = 0.0f;
        run.instances.push_back(SceneRenderer::Instance(m.world, colour));
        ++counts_.meshes;
    }
    if (!run.instances.empty()) DrawBatch(run);
}

} // namespace engine
