/*
 * Looks the camera up afresh on each call, giving null unless it is active and enabled.
 */
#include "engine/ui/CameraImage.h"

#include "engine/render/RenderComponents.h"

namespace engine {

Camera* CameraImage::DrawingCamera() const {
    Camera* c = camera.Get();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

} // namespace engine
