#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class Animator;
}
class SphereCast;

// The avatar's melee reach: its probe tells whether something is within reach (IsCanAttack),
// and Attack plays the strike. Each enabling adds one more copy of the same handler to the
// probe; every copy writes the same flag.
class SteveAttack : public Quillon::SingletonGame<SteveAttack> {
public:
    engine::Ref<SphereCast> CastAttack;
    engine::Ref<engine::Animator> Anim;

    void OnEnabled() override;
    void Attack();
    bool IsCanAttack() const { return _isCanAttack; }

private:
    bool _isCanAttack = false;
};
