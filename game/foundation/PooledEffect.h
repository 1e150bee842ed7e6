#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Quillon {

// Put beside the particle effects of a pooled effect template ("vfx_coin", "vfx_claim_skin"):
// each spawn hands the instance back to its pool once every effect on it and its children has
// faded, so the pool reuses it instead of growing with every pickup. An instance despawned or
// spawned again in the meantime starts over, as its routine ends with the object.
class PooledEffect : public MonoBase {
public:
    void OnEnabled() override;
    engine::Routine ReturnRoutine();

private:
    bool IsPlaying();
    std::vector<engine::ParticleSystem*> effects_;  // scratch, kept to reuse its room
};

} // namespace Quillon
