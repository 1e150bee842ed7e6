/*
 * Sounds the siren at start, then loops forever, drawing a new random gap before each repeat so
 * the rhythm stays irregular.
 */
#include "game/gameplay/enemies/SirenHead.h"

#include "engine/platform/Random.h"
#include "game/foundation/SoundUtils.h"

void SirenHead::OnStart() {
    SoundUtils::SirenHead();
    StartRoutine("SirenHeadSoundRoutine", SirenHeadSoundRoutine());
}

engine::Routine SirenHead::SirenHeadSoundRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(static_cast<float>(engine::Random::Shared().Range(GapMin, GapMaxExclusive)));
        SoundUtils::SirenHead();
    }
}
