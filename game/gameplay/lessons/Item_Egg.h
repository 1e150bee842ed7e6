#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

#include <string>

class ElderDragon;

// The egg in the elder dragon's cage. The player's entry leaves a copy of the Explosion
// template at the egg for 1 s, kills the Dragon 0.1 s of game time later and moves the egg far
// out of reach and sight, so it is taken once; the egg stays active for its own timer.
class Item_Egg : public Quillon::MonoBase {
public:
    static constexpr float DragonDelay = 0.1f;
    static constexpr float ExplosionTime = 1.0f;

    engine::Ref<ElderDragon> Dragon;
    std::string Explosion;  // effect template's resource path; optional

    void OnStart() override;
    void OnOverlapBegin(engine::Collider& other) override;
    engine::Routine DragonRoutine();
};
