#pragma once

#include "engine/core/Handle.h"
#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// One figure of one monster type shown outside play, with its animator and an eye highlight
// that is on whenever the figure is enabled if IsShowEye says so.
class MonsterSlot : public Quillon::MonoBase {
public:
    GameEnum::MonsterType Type = GameEnum::MonsterType::Creeper;
    bool IsShowEye = false;
    engine::Ref<engine::GameObject> Eye;

    void OnEnabled() override;
    void ShowEye() { ShowEye(0.0f); }
    // With a time above 0 the highlight goes again that many seconds of game time later.
    void ShowEye(float time);
    void HideEye();
    void Die();
    void Idle();

private:
    engine::Ref<engine::Animator> _anim;  // the figure's own, fetched at every enable
};
