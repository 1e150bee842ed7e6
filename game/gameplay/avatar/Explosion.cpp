/*
 * Ties one named countdown to the enabled state, so each enabling waits a full TimeDestroy before
 * the despawn.
 */
#include "game/gameplay/avatar/Explosion.h"

#include "game/foundation/PoolUtils.h"

void Explosion::OnEnabled() {
    StopRoutine("ExplosionRoutine");
    StartRoutine("ExplosionRoutine", ExplosionRoutine());
}

void Explosion::OnDisabled() { StopRoutine("ExplosionRoutine"); }

engine::Routine Explosion::ExplosionRoutine() {
    co_await engine::WaitSeconds(TimeDestroy);
    Quillon::PoolUtils::Despawn(&transform());
}
