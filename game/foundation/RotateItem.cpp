#include "game/foundation/RotateItem.h"

#include "engine/core/GameObject.h"

namespace {
// One tick is exactly 1/60 s on the engine's integer clock. The float 0.016666668 would round
// to one clock tick more than a 60 Hz frame and so turn only every other frame.
constexpr double kTickSeconds = 1.0 / 60.0;
} // namespace

void RotateItem::Play() { _isPlay = true; }

void RotateItem::Play(glm::quat angle) {
    _isPlay = true;
    rotation = engine::Transform::ToEuler(angle);
    transform().SetLocalRotation(angle);
}

void RotateItem::Stop() { _isPlay = false; }

void RotateItem::OnEnable() {
    _isPlay = true;
    StartRoutine("UpdateRotate", UpdateRotate());
}

void RotateItem::OnStart() {
    _isPlay = true;
    _waitForSeconds = true;
    trans = &transform();
    rotation = trans->localEulerAngles();
}

engine::Routine RotateItem::UpdateRotate() {
    while (true) {
        if (_waitForSeconds)
            co_await engine::WaitSeconds(kTickSeconds);
        else
            co_await engine::NextFrame();
        if (!_isPlay || !trans) continue;
        switch (axis) {
            case RotateAxis::X: rotation.x -= speed; break;
            case RotateAxis::Y: rotation.y -= speed; break;
            case RotateAxis::Z: rotation.z -= speed; break;
        }
        trans->SetLocalEulerAngles(rotation);
    }
}
