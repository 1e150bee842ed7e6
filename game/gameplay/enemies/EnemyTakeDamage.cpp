/*
 * Turns gun hits into lost health and passes the last one on to EnemyFight::Death. The enemy's own
 * death flag, not Health, decides whether a hit still counts.
 */
#include "game/gameplay/enemies/EnemyTakeDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/PoolUtils.h"
#include "game/gameplay/enemies/CombatOutlets.h"
#include "game/gameplay/enemies/EnemyFight.h"

void EnemyTakeDamage::TakeDamage() {
    EnemyFight* enemy = Enemy.Get();
    if (!enemy || enemy->IsDeath()) return;
    --Health;
    if (engine::ParticleSystem* effect = HitEffect.Get()) {
        effect->gameObject().SetActive(true);
        effect->Play(true);
    }
    const glm::vec3 above = trans->position() + glm::vec3(0.0f, 2.0f, 0.0f);
    if (engine::Transform* text = Quillon::PoolUtils::Spawn("FloatText", above, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
        CombatOutlets::FloatTextShown(*text, above, "-1", 0.02f, 2.0f);
    // With Health 3, the third hit gets here with 0. Death marks the enemy dead at once, so a
    // further hit returns at the top and the destroy routine starts only once.
    if (Health <= 0) {
        enemy->Death();
        StartRoutine("DeathRoutine", DeathRoutine());
    }
}

engine::Routine EnemyTakeDamage::DeathRoutine() {
    co_await engine::WaitSeconds(1.0f);
    engine::Destroy(&gameObject());
}
