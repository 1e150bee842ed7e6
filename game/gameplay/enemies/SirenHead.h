#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

// The siren of the "Siren Head" lesson: it sounds as the level starts and then, for the rest
// of the level, after gaps of a whole number of seconds drawn from 20 to 24.
class SirenHead : public Quillon::MonoBase {
public:
    static constexpr int GapMin = 20;
    static constexpr int GapMaxExclusive = 25;

    void OnStart() override;
    engine::Routine SirenHeadSoundRoutine();
};
