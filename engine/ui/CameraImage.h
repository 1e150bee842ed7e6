#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;

// A live 3D view in an interface rectangle: the named camera's picture (its culling mask, its
// clear) fitted to the element, tinted by the colour. The camera usually does not draw to
// the screen and sees a layer of its own, so a card's figure shows only in its card. The
// toolkit lists the view in its draw list (headless runs and dumps see it); the frontend draws
// it. Nothing shows while the camera is missing or not enabled.
class CameraImage final : public Graphic {
public:
    Ref<Camera> camera;

    // The camera, when it is there to draw.
    Camera* DrawingCamera() const;
};

} // namespace engine
