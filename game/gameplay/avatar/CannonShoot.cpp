/*
 * While the trigger is held, stamps _nextFire with the time of the last opening.
 */
#include "game/gameplay/avatar/CannonShoot.h"

#include "engine/core/World.h"

void CannonShoot::OnUpdate() {
    if (!_isShoot) return;
    const float now = engine::Time::time();
    if (now > FireRate + _nextFire) _nextFire = now;
}
