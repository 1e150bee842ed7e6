/*
 * Makes a text look the same way as the camera by aiming it at its own position plus the camera's
 * forward vector, not at the camera itself.
 */
#include "game/ui/hud/CameraFacing.h"

#include "game/gameplay/avatar/SteveController.h"

namespace CameraFacing {

engine::Ref<engine::Transform> ActiveCamera() { return SteveController::Instance()->Cam(); }

void Face(engine::Transform& text, const engine::Ref<engine::Transform>& cam) {
    if (const engine::Transform* c = cam.Get()) text.LookAt(text.position() + c->forward());
}

} // namespace CameraFacing
