#pragma once

#include "engine/core/Handle.h"
#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Animator;
}

// The simplest hazard: from its first frame it plays the state named after StartAnimation,
// and the player touching it dies.
class Enemy : public Quillon::MonoBase {
public:
    GameEnum::EnemyAnimationType StartAnimation = GameEnum::EnemyAnimationType::Idle;

    void OnStart() override;
    void OnCollideBegin(const engine::Contact& contact) override;

private:
    engine::Ref<engine::Animator> _anim;
};
