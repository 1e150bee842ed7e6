#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

// The world texts' shared facing: the camera of the avatar's active view, read when the text
// is enabled, and the turn after every frame that makes the text look along that camera.
namespace CameraFacing {
engine::Ref<engine::Transform> ActiveCamera();
void Face(engine::Transform& text, const engine::Ref<engine::Transform>& cam);
} // namespace CameraFacing
