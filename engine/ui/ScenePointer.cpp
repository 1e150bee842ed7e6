/*
 * Links screen positions and objects of the 3D scene in both directions, through the world's
 * drawing camera and the interface's screen size. One function casts a physics ray from a screen
 * point to find an object, the other projects an object onto the screen. Both take the same camera
 * and size, so a point computed for an object can be handed back to the ray cast.
 */
#include "engine/ui/ScenePointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderService.h"
#include "engine/ui/UiService.h"

namespace engine {

GameObject* RaycastScene(World& world, glm::vec2 screenPosition) {
    const Camera* camera = RenderService::Of(world).DrawingCamera();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPosition, world.Service<UiService>().screenSize());
    QueryFilter filter;
    filter.layerMask = camera->cullingMask;
    RaycastHit hit;
    if (!world.Service<PhysicsWorld>().Raycast(ray.origin, ray.direction, camera->farClip, filter, hit)) return nullptr;
    return hit.collider ? &hit.collider->gameObject() : nullptr;
}

std::optional<glm::vec2> SceneScreenPoint(const GameObject& object) {
    World& world = object.world();
    const Camera* camera = RenderService::Of(world).DrawingCamera();
    if (!camera) return std::nullopt;
    glm::vec3 point = object.transform().position();
    // A collider that is disabled or inactive is passed over, and the transform's position stands.
    if (const Collider* collider = object.GetComponent<Collider>(); collider && collider->isActiveAndEnabled())
        point = (collider->bounds().min + collider->bounds().max) * 0.5f;
    return camera->WorldToScreenPoint(point, world.Service<UiService>().screenSize());
}

} // namespace engine
