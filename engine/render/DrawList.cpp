#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"

namespace engine {

namespace {
// The enabled outline of the renderer's object or of its nearest ancestor that has one.
std::optional<OutlineStyle> OutlineOf(const GameObject& object, const std::vector<Outline*>& outlines) {
    if (outlines.empty()) return std::nullopt;
    for (const GameObject* o = &object; o; o = o->parent())
        for (const Outline* outline : outlines)
            if (&outline->gameObject() == o && !outline->IsDestroyed()) return OutlineStyle{outline->colour, outline->width};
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

namespace {
void Gather(World& world, const Camera* c, DrawList& out) {
    out.Clear();
    RenderService& service = RenderService::Of(world);
    out.skyMaterial = service.skyMaterial();
    out.skyColour = service.skyColour();
    if (c)
        out.camera = CameraView{c->transform().localToWorldMatrix(), c->fieldOfView, c->nearClip, c->farClip, c->clear,
                                c->clearColour};
    auto shows = [c](const Component& component) { return !c || c->Draws(component.gameObject().layer()); };
    for (const Renderer* r : service.renderers()) {
        if (r->IsDestroyed() || !shows(*r)) continue;
        out.meshes.push_back(
            {r->transform().localToWorldMatrix(), r->mesh, r->material, OutlineOf(r->gameObject(), service.outlines()), &r->gameObject()});
    }
    for (const ParticleSystem* p : service.particleSystems())
        if (!p->IsDestroyed() && shows(*p)) p->GatherParticles(out.particles);
    for (const WorldText* t : service.texts())
        if (!t->IsDestroyed() && shows(*t)) out.texts.push_back({t->transform().localToWorldMatrix(), t->text, t->size, t->colour});
}
} // namespace

void GatherDrawList(World& world, DrawList& out) { Gather(world, RenderService::Of(world).DrawingCamera(), out); }

void GatherDrawList(World& world, const Camera& camera, DrawList& out) { Gather(world, &camera, out); }

} // namespace engine
