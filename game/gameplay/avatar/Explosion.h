#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

// On a pooled effect: hands its object back to the pool TimeDestroy seconds of game time
// after every enabling. A respawn restarts the countdown; an effect switched off early is not
// handed back again by the old countdown.
class Explosion : public Quillon::MonoBase {
public:
    float TimeDestroy = 1.0f;  // seconds

    void OnEnabled() override;
    void OnDisabled() override;
    engine::Routine ExplosionRoutine();
};
