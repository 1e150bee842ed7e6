#include "engine/render/RenderComponents.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"

#include <algorithm>

namespace engine {

// Each enabled component is listed in its world's render service until it is disabled (a
// destruction disables first), so gathering never walks the whole scene.
void Renderer::OnEnable() { RenderService::Of(world()).renderers_.push_back(this); }
void Renderer::OnDisable() { std::erase(RenderService::Of(world()).renderers_, this); }
void Camera::OnEnable() { RenderService::Of(world()).cameras_.push_back(this); }
void Camera::OnDisable() { std::erase(RenderService::Of(world()).cameras_, this); }
void Outline::OnEnable() { RenderService::Of(world()).outlines_.push_back(this); }
void Outline::OnDisable() { std::erase(RenderService::Of(world()).outlines_, this); }
void WorldText::OnEnable() { RenderService::Of(world()).texts_.push_back(this); }
void WorldText::OnDisable() { std::erase(RenderService::Of(world()).texts_, this); }

void BlobShadow::OnEnable() { RenderService::Of(world()).shadows_.push_back(this); }
void BlobShadow::OnDisable() { std::erase(RenderService::Of(world()).shadows_, this); }

void Sky::OnEnable() {
    RenderService& service = RenderService::Of(world());
    service.SetSky(material);
    service.SetSkyColour(colour);
    service.SetFog({fogStart, fogEnd});
}

void RegisterRenderTypes() {
    RegisterComponent<Renderer>("engine.Renderer").Field("mesh", &Renderer::mesh).Field("material", &Renderer::material);
    RegisterComponent<Camera>("engine.Camera")
        .Field("depth", &Camera::depth)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("clear", &Camera::clear)
        .Field("clearColour", &Camera::clearColour);
    RegisterComponent<Outline>("engine.Outline").Field("colour", &Outline::colour).Field("width", &Outline::width);
    RegisterComponent<WorldText>("engine.WorldText")
        .Field("text", &WorldText::text)
        .Field("size", &WorldText::size)
        .Field("colour", &WorldText::colour);
    RegisterComponent<Sky>("engine.Sky")
        .Field("material", &Sky::material)
        .Field("colour", &Sky::colour)
        .Field("fogStart", &Sky::fogStart)
        .Field("fogEnd", &Sky::fogEnd);
    RegisterComponent<BlobShadow>("engine.BlobShadow")
        .Field("radius", &BlobShadow::radius)
        .Field("opacity", &BlobShadow::opacity)
        .Field("maxHeight", &BlobShadow::maxHeight);
    RegisterComponent<ParticleSystem>("engine.ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("size", &ParticleSystem::size)
        .Field("colour", &ParticleSystem::colour)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

} // namespace engine
