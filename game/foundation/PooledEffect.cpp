#include "game/foundation/PooledEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/PoolUtils.h"

namespace Quillon {

void PooledEffect::OnEnabled() {
    MonoBase::OnEnabled();
    StopRoutine("ReturnRoutine");
    StartRoutine("ReturnRoutine", ReturnRoutine());
}

engine::Routine PooledEffect::ReturnRoutine() {
    // The effects start when they are enabled; one frame later they report whether they play.
    co_await engine::NextFrame();
    while (IsPlaying()) co_await engine::NextFrame();
    PoolUtils::Despawn(trans);
}

bool PooledEffect::IsPlaying() {
    effects_.clear();
    gameObject().GetComponentsInChildren<engine::ParticleSystem>(effects_);
    for (engine::ParticleSystem* effect : effects_)
        if (effect->isPlaying()) return true;
    return false;
}

} // namespace Quillon
