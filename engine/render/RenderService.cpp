/*
 * Holds the per-world side of drawing: it resets the sky and fog on scene unload, picks the
 * screen's camera, and backs the static sky accessors with the current world's service.
 */
#include "engine/render/RenderService.h"

#include "engine/render/RenderComponents.h"

namespace engine {

RenderService::RenderService(World& world) : world_(world) {
    unloadHook_ = world.AddPhaseHook(FramePhase::SceneUnload, [this] {
        skyMaterial_ = Material();
        skyColour_ = kDefaultSkyColour;
        fog_ = Fog();
    });
}

// The hook captures this, so it must not outlive the service.
RenderService::~RenderService() { world_.RemovePhaseHook(unloadHook_); }

Camera* RenderService::DrawingCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras_)
        if (!c->IsDestroyed() && c->drawsToScreen && (!best || c->depth > best->depth)) best = c;
    return best;
}

Material RenderSettings::skybox() {
    World* world = World::Current();
    // Without a current world, reading gives a default material and setting does nothing.
    return world ? RenderService::Of(*world).skyMaterial() : Material();
}

void RenderSettings::SetSkybox(Material material) {
    if (World* world = World::Current()) RenderService::Of(*world).SetSky(std::move(material));
}

} // namespace engine
