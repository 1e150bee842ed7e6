#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"

#include <algorithm>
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
} // namespace

void DrawList::Clear() {
    camera.reset();
    skyMaterial = Material();
    skyColour = glm::vec4(0.0f);
    meshes.clear();
    particles.clear();
    texts.clear();
}

void GatherDrawList(World& world, DrawList& out) {
    out.Clear();
    RenderService& service = RenderService::Of(world);
    out.skyMaterial = service.skyMaterial();
    out.skyColour = service.skyColour();
    if (const Camera* c = service.DrawingCamera())
        out.camera = CameraView{c->transform().localToWorldMatrix(), c->fieldOfView, c->nearClip, c->farClip, c->clear,
                                c->clearColour};
    thread_local OutlineIndex outlineIndex;  // kept, to spare an allocation a frame
    IndexOutlines(service.outlines(), outlineIndex);
    for (const Renderer* r : service.renderers()) {
        if (r->IsDestroyed()) continue;
        out.meshes.push_back({r->transform().localToWorldMatrix(), r->mesh, r->material,
                              OutlineOf(r->gameObject(), service.outlines(), outlineIndex), &r->gameObject()});
    }
    for (const ParticleSystem* p : service.particleSystems())
        if (!p->IsDestroyed()) p->GatherParticles(out.particles);
    for (const WorldText* t : service.texts())
        if (!t->IsDestroyed()) out.texts.push_back({t->transform().localToWorldMatrix(), t->text, t->size, t->colour});
}

} // namespace engine
