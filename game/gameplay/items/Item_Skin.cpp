/*
 * Switches the pickup off at start when its skin is owned, and otherwise answers the avatar's
 * entry with feedback and its own destruction.
 */
#include "game/gameplay/items/Item_Skin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/SkinMonsterModels.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/items/PlayerTouch.h"

#include <glm/gtc/quaternion.hpp>

void Item_Skin::OnStart() {
    if (SkinMonsterModels::IsBuy(Type)) SetActive(false);
}

void Item_Skin::OnOverlapBegin(engine::Collider& other) {
    // A second entry can arrive after destruction was requested, and this check keeps the feedback
    // from playing twice.
    if (!PlayerTouch::IsPlayer(other) || gameObject().IsDestroyed()) return;
    SoundUtils::Equip();
    Quillon::PoolUtils::Spawn("vfx_claim_skin", trans->position(), glm::quat(glm::radians(glm::vec3(-90.0f, 0.0f, 0.0f))));
    world().Destroy(&gameObject());
}
