#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Transform;
}

// A firing-rate gate: while the trigger is held, the gate opens at most once per FireRate
// seconds of game time. It fires nothing.
class CannonShoot : public Quillon::MonoBase {
public:
    engine::Ref<engine::Transform> GunTip;  // not used
    float FireRate = 0.2f;                  // seconds
    float BulletSpeed = 0.0f;               // not used
    engine::Ref<engine::Transform> Bullet;  // not used

    void OnUpdate() override;
    void OnShoot(bool status) { _isShoot = status; }
    void ShootBullet() {}
    float NextFire() const { return _nextFire; }

private:
    float _nextFire = 0.0f;
    bool _isShoot = false;
};
