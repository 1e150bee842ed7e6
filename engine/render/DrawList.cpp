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

void GatherDrawList(World& world, DrawList& out) {
    out.Clear();
    RenderService& service = RenderService::Of(world);
    out.skyMaterial = service.skyMaterial();
    out.skyColour = service.skyColour();
    if (const Camera* c = service.DrawingCamera())
        out.camera = CameraView{c->transform().localToWorldMatrix(), c->fieldOfView, c->nearClip, c->farClip, c->clear,
                                c->clearColour};
    for (const Renderer* r : service.renderers()) {
        if (r->IsDestroyed()) continue;
        out.meshes.push_back(
            {r->transform().localToWorldMatrix(), r->mesh, r->material, OutlineOf(r->gameObject(), service.outlines()), &r->gameObject()});
    }
    for (const ParticleSystem* p : service.particleSystems())
        if (!p->IsDestroyed()) p->GatherParticles(out.particles);
    for (const WorldText* t : service.texts())
        if (!t->IsDestroyed()) out.texts.push_back({t->transform().localToWorldMatrix(), t->text, t->size, t->colour});
}

} // namespace engine
