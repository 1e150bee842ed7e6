/*
 * The linked fire's active state is the pickup's only memory: a touch counts while the fire is
 * active, and switching it off makes later touches return early.
 */
#include "game/gameplay/lessons/Item_Water.h"

#include "engine/content/SceneFile.h"
#include "engine/core/GameObject.h"
#include "game/foundation/ContentCheck.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/items/PlayerTouch.h"

void Item_Water::OnStart() { ContentCheck::Require(*this, Fire.Get() != nullptr, "no fire to put out (Fire)"); }

bool Item_Water::IsFireBurning() const {
    const engine::GameObject* fire = Fire.Get();
    // Also false when a parent of the fire is switched off, so such a fire cannot be put out.
    return fire && fire->activeInHierarchy();
}

void Item_Water::OnOverlapBegin(engine::Collider& other) {
    if (!PlayerTouch::IsPlayer(other) || !IsFireBurning()) return;
    engine::GameObject& fire = *Fire.Get();
    // Done before WaterCallback, so a listener that asks IsFireBurning already gets false.
    fire.SetActive(false);
    // An empty path or a failed load costs only the effect; the callback and the cue still follow.
    if (const engine::Template* effect = Explosion.empty() ? nullptr : engine::Resources::Load(Explosion))
        Quillon::PoolUtils::SpawnInstantiate(*effect, fire.transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             ExplosionTime);
    WaterCallback.Invoke();
    SoundUtils::Equip();
}
