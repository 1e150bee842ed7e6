/*
 * Caches the camera's transform on enable and turns the text by it in each late update.
 */
#include "game/ui/hud/UI_MessageText.h"

#include "game/ui/hud/CameraFacing.h"

void UI_MessageText::OnEnabled() {
    MonoBase::OnEnabled();
    // A null result keeps the camera of an earlier enable.
    if (engine::Ref<engine::Transform> cam = CameraFacing::ActiveCamera()) _cam = cam;
}

void UI_MessageText::OnLateUpdate() { CameraFacing::Face(transform(), _cam); }
