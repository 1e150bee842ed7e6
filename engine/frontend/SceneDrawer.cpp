#include "engine/frontend/SceneDrawer.h"

#include "engine/core/World.h"
#include "engine/frontend/SpriteLibrary.h"
#include "engine/frontend/TextCache.h"
#include "engine/frontend/TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A round shadow, evenly dark over its inner half and fading to nothing at its rim.
RgbaImage ShadowDisc() {
    constexpr int kSide = 32;
    RgbaImage image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2.0f - 1.0f;
            const float t = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) / 0.5f, 0.0f, 1.0f);
            image.Set(x, y, {0, 0, 0, static_cast<std::uint8_t>(std::lround(t * t * (3.0f - 2.0f * t) * 255.0f))});
        }
    }
    return image;
}

// Radius of the sphere round each primitive at unit scale, by PrimitiveMesh.
constexpr float kMeshRadius[] = {0.867f, 0.5f, 1.0f, 1.119f, 0.708f};  // box, sphere, capsule, cylinder, quad

} // namespace

void SceneDrawer::SetFrustum(const glm::mat4& viewProj) {
    // The planes of the view's volume, from the rows of the matrix; each normalised so that a
    // point's signed distance compares with a radius.
    const glm::mat4 m = glm::transpose(viewProj);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (int i = 0; i < 6; ++i) frustum_[i] = planes[i] / glm::length(glm::vec3(planes[i]));
}

bool SceneDrawer::InView(glm::vec3 centre, float radius) const {
    for (const glm::vec4& p : frustum_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

bool SceneDrawer::InView(const MeshDraw& m) const {
    const float scale = std::max({glm::length(glm::vec3(m.world[0])), glm::length(glm::vec3(m.world[1])), glm::length(glm::vec3(m.world[2]))});
    const float outline = m.outline ? 1.05f : 1.0f;  // a rim pushed out by a few pixels
    return InView(glm::vec3(m.world[3]), kMeshRadius[static_cast<int>(m.mesh)] * scale * outline);
}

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
    shadowTexture_ = Texture(ShadowDisc());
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
    view.fogStart = list_.fog.start;
    view.fogEnd = list_.fog.end;
    renderer_.Begin(view, viewport);
    if (!list_.camera) return;
    SetFrustum(renderer_.projection() * renderer_.view());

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

SceneDrawer::Look SceneDrawer::LookOf(const Material& m) {
    Look look;
    if (!m) return look;
    look.unlit = m.unlit();
    if (!m.texture().empty()) {
        // By the material's identity, so a steady frame builds no name strings; the name is
        // compared too, as a reloaded library may reuse an address.
        auto [it, added] = textureOf_.try_emplace(m.data());
        if (added || it->second.name != m.texture()) it->second = {m.texture(), &sprites_.GetTexture(m.texture())};
        look.texture = it->second.texture;
        look.mapping = m.mapping();
        look.tiling = m.tiling();
    }
    return look;
}

SceneDrawer::Batch& SceneDrawer::BatchFor(std::vector<Batch>& batches, PrimitiveMesh mesh, const Look& look) {
    for (Batch& b : batches)
        if (b.mesh == mesh && b.look == look) return b;
    // Batches live on from frame to frame (emptied), so a steady scene allocates nothing.
    for (Batch& b : batches) {
        if (b.instances.empty()) {
            b.mesh = mesh, b.look = look;
            return b;
        }
    }
    batches.push_back({mesh, look, {}});
    return batches.back();
}

void SceneDrawer::DrawBatch(const Batch& b) {
    const GpuMesh& mesh = meshes_[static_cast<int>(b.mesh)];
    if (b.look.outlineWidth > 0.0f) renderer_.DrawOutlines(mesh, b.instances, b.look.outlineWidth);
    else
        renderer_.DrawMeshes(mesh, b.instances,
                             {b.look.texture, b.look.unlit, b.mesh == PrimitiveMesh::Quad, b.look.mapping, b.look.tiling, false});
}

void SceneDrawer::DrawShadows() {
    shadowInstances_.clear();
    for (const ShadowDraw& s : list_.shadows) {
        if (!InView(s.centre, s.radius)) continue;
        // The quad faces -Z: turned to face up, a diameter across, a hair above the ground.
        glm::mat4 world(1.0f);
        world[0] = {2.0f * s.radius, 0, 0, 0};
        world[1] = {0, 0, -2.0f * s.radius, 0};
        world[2] = {0, 1, 0, 0};
        world[3] = {s.centre.x, s.centre.y + 0.01f, s.centre.z, 1};
        shadowInstances_.push_back(SceneRenderer::Instance(world, {1.0f, 1.0f, 1.0f, std::clamp(s.opacity, 0.0f, 0.99f)}));
    }
    counts_.shadows = static_cast<int>(shadowInstances_.size());
    renderer_.DrawMeshes(meshes_[static_cast<int>(PrimitiveMesh::Quad)], shadowInstances_,
                         {&shadowTexture_, true, true, TextureMapping::Stretch, 1.0f, true});
}

void SceneDrawer::DrawMeshes() {
    for (auto* batches : {&opaque_, &outlines_})
        for (Batch& b : *batches) b.instances.clear();
    auto colourOf = [](const MeshDraw& m) { return m.material ? m.material.colour() : kDefaultColour; };
    // What lies wholly outside the view costs a software renderer its vertices and set-up:
    // it is left out.
    for (const MeshDraw& m : list_.meshes) {
        if (!InView(m)) continue;
        if (m.outline && m.outline->width > 0.0f) {
            Look rim;
            rim.unlit = true;
            rim.outlineWidth = m.outline->width;
            BatchFor(outlines_, m.mesh, rim).instances.push_back(SceneRenderer::Instance(m.world, m.outline->colour));
        }
        const glm::vec4 colour = colourOf(m);
        if (colour.a < 1.0f) continue;
        BatchFor(opaque_, m.mesh, LookOf(m.material)).instances.push_back(SceneRenderer::Instance(m.world, colour));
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
    DrawShadows();

    // Translucent meshes blend in list order: only neighbours with the same look share a draw.
    Batch& run = translucentRun_;
    run.instances.clear();
    for (const MeshDraw& m : list_.meshes) {
        const glm::vec4 colour = colourOf(m);
        if (colour.a >= 1.0f || !InView(m)) continue;
        const Look look = LookOf(m.material);
        if (!run.instances.empty() && (run.mesh != m.mesh || !(run.look == look))) {
            DrawBatch(run);
            run.instances.clear();
        }
        run.mesh = m.mesh, run.look = look;
        run.instances.push_back(SceneRenderer::Instance(m.world, colour));
        ++counts_.meshes;
    }
    if (!run.instances.empty()) DrawBatch(run);
}

} // namespace engine
