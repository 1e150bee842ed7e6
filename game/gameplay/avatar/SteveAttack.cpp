/*
 * Copies the probe's reach reports into _isCanAttack. Attack does not test that flag, so the
 * decision stays with its caller.
 */
#include "game/gameplay/avatar/SteveAttack.h"

#include "engine/anim/Animator.h"
#include "game/gameplay/enemies/SphereCast.h"

void SteveAttack::OnEnabled() {
    SphereCast* probe = CastAttack.Get();
    if (!probe) return;
    // The handler keeps a handle and not a raw this, so it can check for the component before
    // writing.
    engine::Ref<SteveAttack> self = this;
    probe->CastCallback.Add([self](bool inReach) {
        if (SteveAttack* attack = self.Get()) attack->_isCanAttack = inReach;
    });
}

void SteveAttack::Attack() {
    if (engine::Animator* anim = Anim.Get()) anim->SetTrigger("Attack");
}
