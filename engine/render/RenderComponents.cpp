/*
 * Connects the render components to their world and to the content registry. Most components add
 * themselves to a list in the render service on enabling and leave it on disabling, while a sky
 * copies its values into the service instead. The camera also converts between view pixels and
 * world space, both ways through the same half extents, so the two conversions must change
 * together.
 */
#include "engine/render/RenderComponents.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Each enabled component is listed in its world's render service until it is disabled (a
// destruction disables first), so gathering never walks the whole scene.
void Renderer::OnEnable() { RenderService::Of(world()).renderers_.push_back(this); }
void Renderer::OnDisable() { std::erase(RenderService::Of(world()).renderers_, this); }
void Camera::OnEnable() { RenderService::Of(world()).cameras_.push_back(this); }
// Erasing keeps the remaining cameras in enabling order, which RenderService::DrawingCamera relies
// on to choose between equal depths.
void Camera::OnDisable() { std::erase(RenderService::Of(world()).cameras_, this); }
void Outline::OnEnable() { RenderService::Of(world()).outlines_.push_back(this); }
void Outline::OnDisable() { std::erase(RenderService::Of(world()).outlines_, this); }
void WorldText::OnEnable() { RenderService::Of(world()).texts_.push_back(this); }
void WorldText::OnDisable() { std::erase(RenderService::Of(world()).texts_, this); }

void BlobShadow::OnEnable() { RenderService::Of(world()).shadows_.push_back(this); }
void BlobShadow::OnDisable() { std::erase(RenderService::Of(world()).shadows_, this); }

namespace {
// Half the view's extent at one unit in front of the camera: x by the aspect, y by the field of view.
glm::vec2 HalfExtent(float fieldOfView, glm::vec2 viewSize) {
    // A field of view of 60 degrees gives y = tan(30 degrees), about 0.577, and a 1920 by 1080
    // view then gives x of about 1.026. A view without height counts as square, which avoids a
    // division by zero.
    const float y = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float aspect = viewSize.y > 0.0f ? viewSize.x / viewSize.y : 1.0f;
    return {y * aspect, y};
}
} // namespace

Ray Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 viewSize) const {
    const Transform& t = transform();
    // Maps the view to -1..1 on both axes with 0 at its centre: in a 1920 by 1080 view, pixel
    // (1920, 540) becomes (1, 0). Sizes below 1 are raised to 1 so that an empty view does not
    // divide by zero.
    const glm::vec2 ndc = glm::vec2(2.0f) * pixel / glm::max(viewSize, glm::vec2(1.0f)) - glm::vec2(1.0f);
    const glm::vec2 at = ndc * HalfExtent(fieldOfView, viewSize);
    return {t.position(), glm::normalize(t.forward() + t.right() * at.x + t.up() * at.y)};
}

std::optional<glm::vec2> Camera::WorldToScreenPoint(glm::vec3 point, glm::vec2 viewSize) const {
    const Transform& t = transform();
    const glm::vec3 d = point - t.position();
    const float z = glm::dot(d, t.forward());
    // Written as a negation so that a NaN depth is refused too. With a positive nearClip this also
    // keeps z from being zero in the division below.
    if (!(z >= nearClip)) return std::nullopt;
    // z times the half extent is half the view's size at that depth. At 60 degrees, a point 10
    // units ahead and 5.77 up lands at y = 1, the top edge. Points beyond the edges are not
    // refused; they give pixels outside the view.
    const glm::vec2 ndc = glm::vec2(glm::dot(d, t.right()), glm::dot(d, t.up())) / (z * HalfExtent(fieldOfView, viewSize));
    return (ndc + glm::vec2(1.0f)) * 0.5f * viewSize;
}

// The values are copied once, so later changes to the fields do not show until the sky is enabled
// again. The last sky enabled wins, and disabling it does not restore the one before.
void Sky::OnEnable() {
    RenderService& service = RenderService::Of(world());
    service.SetSky(material);
    service.SetSkyColour(colour);
    service.SetFog({fogStart, fogEnd});
}

// The strings are the names the registry is given for types and fields, separate from the C++
// names, so renaming a member does not rename its entry. A new field needs its own entry here.
void RegisterRenderTypes() {
    RegisterComponent<Renderer>("engine.Renderer").Field("mesh", &Renderer::mesh).Field("material", &Renderer::material);
    RegisterComponent<Camera>("engine.Camera")
        .Field("depth", &Camera::depth)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("clear", &Camera::clear)
        .Field("clearColour", &Camera::clearColour)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("drawsToScreen", &Camera::drawsToScreen);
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
    // Play and Stop are registered through member pointers, which do not carry default arguments,
    // so a call through them has to supply withChildren.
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
