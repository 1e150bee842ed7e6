/*
 * Turns the player's entry into an explosion, a delayed kill of the dragon and a pickup sound. The
 * delay runs as a routine of the egg itself, so the egg must outlive it.
 */
#include "game/gameplay/lessons/Item_Egg.h"

#include "engine/content/SceneFile.h"
#include "engine/core/GameObject.h"
#include "game/foundation/ContentCheck.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/enemies/ElderDragon.h"
#include "game/gameplay/items/PlayerTouch.h"

void Item_Egg::OnStart() { ContentCheck::Require(*this, Dragon.Get() != nullptr, "no dragon to kill (Dragon)"); }

void Item_Egg::OnOverlapBegin(engine::Collider& other) {
    if (!PlayerTouch::IsPlayer(other)) return;
    // Spawned before the egg is moved, because the effect takes its position from the egg. An
    // empty path, or one that loads nothing, skips it.
    if (const engine::Template* effect = Explosion.empty() ? nullptr : engine::Resources::Load(Explosion))
        Quillon::PoolUtils::SpawnInstantiate(*effect, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             ExplosionTime);
    StartRoutine("DragonRoutine", DragonRoutine());
    transform().SetPosition(glm::vec3(5000.0f));
    SoundUtils::ChestCollectCoin(0.0f);
}

engine::Routine Item_Egg::DragonRoutine() {
    co_await engine::WaitSeconds(DragonDelay);
    // The handle is read after the wait, as the dragon may be gone by then.
    if (ElderDragon* dragon = Dragon.Get()) dragon->Death();
}
