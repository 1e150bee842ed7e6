#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class ParticleSystem;
}
class EnemyFight;

// The health of an enemy the gun can hit. A hit on a living enemy costs one point, plays the
// hit burst and floats a "-1" 2 units above; the hit that empties it kills the enemy and
// destroys this component's object 1 s of game time later. Hits on a dead enemy, or one the
// template failed to give, change nothing.
class EnemyTakeDamage : public Quillon::MonoBase {
public:
    engine::Ref<EnemyFight> Enemy;
    int Health = 1;
    engine::Ref<engine::ParticleSystem> HitEffect;  // optional

    void TakeDamage();
    engine::Routine DeathRoutine();
};
