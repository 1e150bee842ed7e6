#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Rigidbody;
}

// The flying coin that a chest or a defeated fight enemy throws out, pooled as "Coin_Claim".
// Action launches it upwards with a spin; 1.5 s of game time later it homes on the avatar's
// body at 30 units a second, and only then does the avatar's entry collect it (an effect and a
// sound, back to the pool). A coin already inside the avatar when it starts homing had its entry
// before, so its stay collects it; else it would ride on the body for ever. It adds no gold of
// its own. Returned to the pool early, its routine ends with the object.
class Item_Coin_Claim : public Quillon::MonoBase {
public:
    static constexpr float MagnetDelay = 1.5f;
    static constexpr float MagnetSpeed = 30.0f;

    engine::Ref<engine::Rigidbody> Rigid;  // the coin's own body, from the template
    bool _isMagnet = false;                // homing on the avatar

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapStay(engine::Collider& other) override;

    void Action();
    engine::Routine MagnetRoutine();

private:
    void Collect(engine::Collider& other);
};
