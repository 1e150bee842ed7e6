/*
 * A touch by an object tagged Player raises ClaimCallback, through which LevelFight counts the
 * crate, then plays the effect and cue around hiding the crate.
 */
#include "game/gameplay/lessons/Item_Tnt.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/data/Tags.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"

void Item_Tnt::OnOverlapBegin(engine::Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Player)) return;
    ClaimCallback.Invoke();
    Quillon::PoolUtils::Spawn("vfx_coin", trans->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    gameObject().SetActive(false);
    SoundUtils::CoinCollect();
}
