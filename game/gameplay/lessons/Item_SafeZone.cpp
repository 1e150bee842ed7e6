/*
 * Acts on the tag of whatever enters: an enemy is killed with an explosion, while the player's
 * entry sets a new enemy speed through LevelFight. Objects with other tags are ignored.
 */
#include "game/gameplay/lessons/Item_SafeZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/data/Tags.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/enemies/EnemyFight.h"
#include "game/gameplay/lessons/LevelFight.h"

void Item_SafeZone::OnOverlapBegin(engine::Collider& other) {
    engine::GameObject& entered = other.gameObject();
    if (entered.CompareTag(Tags::Enemy)) {
        EnemyFight* enemy = entered.GetComponent<EnemyFight>();
        // An object tagged as an enemy but without an EnemyFight of its own leaves here, before
        // the sound or effect.
        if (!enemy) return;
        SoundUtils::TntExplosion();
        enemy->Death();
        Quillon::PoolUtils::Spawn("vfx_tnt_explosion", other.transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else if (entered.CompareTag(Tags::Player)) {
        LevelFight::Instance()->ChangeSpeedEnemies(PlayerEntrySpeed);
    }
}
