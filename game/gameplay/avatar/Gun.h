#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
} // namespace engine
namespace Zorvath::Framework {
class SightDetectSystem;
}

// The zombie lesson's automatic gun. While its object is active it fires a volley every
// FireRate seconds of game time, the first one period after it is enabled: every living enemy
// in its sight (an entry with an EnemyTakeDamage whose enemy is not dead) takes one hit, with
// one shot sound and one muzzle flash per hit. A volley walks a copy of the in-sight list
// taken when it starts, so enemies dying or leaving the view during it change nothing. It has
// no trigger: what it hits is what its sight sees.
class Gun : public Quillon::MonoBase {
public:
    engine::Ref<Zorvath::Framework::SightDetectSystem> Sight;
    float FireRate = 0.5f;  // seconds between two volleys
    engine::Ref<engine::ParticleSystem> MuzzleFlash;  // optional
    engine::Ref<engine::AudioSource> Source;          // optional
    engine::AudioClip Clip;

    void OnEnabled() override;
    engine::Routine FireRoutine();

private:
    void Fire();
    std::vector<engine::Ref<engine::GameObject>> _volley;  // reused from volley to volley
};
