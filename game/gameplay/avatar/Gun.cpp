/*
 * Runs an endless routine that waits FireRate and then fires. Each volley filters the sight's
 * entries down to living enemies, and sound and flash follow only after a hit.
 */
#include "game/gameplay/avatar/Gun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sight/SightDetectSystem.h"
#include "game/foundation/SoundManager.h"
#include "game/gameplay/enemies/EnemyFight.h"
#include "game/gameplay/enemies/EnemyTakeDamage.h"

void Gun::OnEnabled() { StartRoutine("FireRoutine", FireRoutine()); }

engine::Routine Gun::FireRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(FireRate);
        Fire();
    }
}

void Gun::Fire() {
    const Zorvath::Framework::SightDetectSystem* sight = Sight.Get();
    if (!sight) return;
    // assign keeps the vector's capacity, so a volley no longer than an earlier one needs no new
    // storage for the list.
    _volley.assign(sight->inSightList().begin(), sight->inSightList().end());
    for (const engine::Ref<engine::GameObject>& entry : _volley) {
        engine::GameObject* seen = entry.Get();
        if (!seen) continue;
        EnemyTakeDamage* health = seen->GetComponent<EnemyTakeDamage>();
        if (!health) continue;
        const EnemyFight* enemy = health->Enemy.Get();
        // Tested at each entry's turn and not when the list is copied, so an enemy killed by an
        // earlier hit of this volley is passed over.
        if (!enemy || enemy->IsDeath()) continue;
        health->TakeDamage();
        Quillon::SoundManager* sound = Quillon::SoundManager::Instance();
        if (engine::AudioSource* source = Source.Get(); sound && source) sound->PlaySoundOneShot(*source, Clip);
        if (engine::ParticleSystem* flash = MuzzleFlash.Get()) {
            flash->gameObject().SetActive(true);
            flash->Play(true);
        }
    }
}
