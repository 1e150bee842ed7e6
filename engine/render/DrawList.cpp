#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace engine {

namespace {
// Outlines by object (then by their place in the service's list), so a renderer finds its own
// or its nearest ancestor's without walking every outline.
using OutlineIndex = std::vector<std::pair<const GameObject*, std::size_t>>;

void IndexOutlines(const std::vector<Outline*>& outlines, OutlineIndex& index) {
    index.clear();
    for (std::size_t i = 0; i < outlines.size(); ++i) index.emplace_back(&outlines[i]->gameObject(), i);
    std::sort(index.begin(), index.end(), [](const auto& x, const auto& y) {
        return std::less<const GameObject*>()(x.first, y.first) || (x.first == y.first && x.second < y.second);
    });
}

// The enabled outline of the renderer's object or of its nearest ancestor that has one.
std::optional<OutlineStyle> OutlineOf(const GameObject& object, const std::vector<Outline*>& outlines,
                                      const OutlineIndex& index) {
    if (outlines.empty()) return std::nullopt;
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto it = std::lower_bound(index.begin(), index.end(), o, [](const auto& entry, const GameObject* key) {
            return std::less<const GameObject*>()(entry.first, key);
        });
        for (; it != index.end() && it->first == o; ++it) {
            const Outline* outline = outlines[it->second];
            if (!outline->IsDestroyed()) return OutlineStyle{outline->colour, outline->width};
        }
    }
    return std::nullopt;
}
bool IsWithin(const GameObject* object, const GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

// The top of the highest flat-topped mesh under `at` (at most a little above it), if any.
std::optional<float> GroundBelow(const std::vector<MeshDraw>& meshes, glm::vec3 at, const GameObject& owner) {
    constexpr float kReach = 0.05f;  // a foot sunk this far into the floor still finds it
    std::optional<float> best;
    for (const MeshDraw& m : meshes) {
        glm::vec3 half;
        switch (m.mesh) {
        case PrimitiveMesh::Box: half = {0.5f, 0.5f, 0.5f}; break;
        case PrimitiveMesh::Cylinder: half = {0.5f, 1.0f, 0.5f}; break;
        case PrimitiveMesh::Quad: half = {0.5f, 0.5f, 0.0f}; break;
        default: continue;  // round things are no floor
        }
        const glm::mat3 axes(m.world);
        const glm::vec3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
        const glm::vec3 centre(m.world[3]);
        const float top = centre.y + extent.y;
        if (std::abs(at.x - centre.x) > extent.x || std::abs(at.z - centre.z) > extent.z || top > at.y + kReach) continue;
        if (best && top <= *best) continue;
        if (IsWithin(m.object, owner)) continue;
        best = top;
    }
    return best;
}

} // namespace

void DrawList::Clear() {
    camera.reset();
    skyMaterial = Material();
    skyColour = glm::vec4(0.0f);
    meshes.clear();
    particles.clear();
    texts.clear();
    shadows.clear();
    fog = Fog();
}

namespace {
void Gather(World& world, const Camera* c, DrawList& out) {
    // The meshes are written over last frame's in place: most carry the same material as
    // before, and copying its handle afresh would cost two atomic counts a mesh.
    std::vector<MeshDraw> meshes = std::move(out.meshes);
    out.Clear();
    RenderService& service = RenderService::Of(world);
    out.skyMaterial = service.skyMaterial();
    out.skyColour = service.skyColour();
    out.fog = service.fog();
    if (c)
        out.camera = CameraView{c->transform().localToWorldMatrix(), c->fieldOfView, c->nearClip, c->farClip, c->clear,
                                c->clearColour};
    auto shows = [c](const Component& component) { return !c || c->Draws(component.gameObject().layer()); };
    thread_local OutlineIndex outlineIndex;  // kept, to spare an allocation a frame
    IndexOutlines(service.outlines(), outlineIndex);
    std::size_t drawn = 0;
    for (const Renderer* r : service.renderers()) {
        if (r->IsDestroyed() || !shows(*r)) continue;
        if (drawn == meshes.size()) meshes.emplace_back();
        MeshDraw& m = meshes[drawn++];
        m.world = r->transform().localToWorldMatrix();
        m.mesh = r->mesh;
        if (!(m.material == r->material)) m.material = r->material;
        m.outline = OutlineOf(r->gameObject(), service.outlines(), outlineIndex);
        m.object = &r->gameObject();
    }
    meshes.erase(meshes.begin() + static_cast<std::ptrdiff_t>(drawn), meshes.end());
    out.meshes = std::move(meshes);
    for (const ParticleSystem* p : service.particleSystems())
        if (!p->IsDestroyed() && shows(*p)) p->GatherParticles(out.particles);
    for (const WorldText* t : service.texts())
        if (!t->IsDestroyed() && shows(*t)) out.texts.push_back({t->transform().localToWorldMatrix(), t->text, t->size, t->colour});
    for (const BlobShadow* s : service.shadows()) {
        if (s->IsDestroyed() || !shows(*s) || s->radius <= 0.0f || s->opacity <= 0.0f || s->maxHeight <= 0.0f) continue;
        const glm::vec3 at = s->transform().position();
        const std::optional<float> ground = GroundBelow(out.meshes, at, s->gameObject());
        if (!ground) continue;
        const float height = std::max(at.y - *ground, 0.0f);
        if (height >= s->maxHeight) continue;
        const float fade = 1.0f - height / s->maxHeight;
        out.shadows.push_back({{at.x, *ground, at.z}, s->radius * (1.0f + 0.3f * (1.0f - fade)), s->opacity * fade});
    }
}
} // namespace

void GatherDrawList(World& world, DrawList& out) { Gather(world, RenderService::Of(world).DrawingCamera(), out); }

void GatherDrawList(World& world, const Camera& camera, DrawList& out) { Gather(world, &camera, out); }

} // namespace engine
