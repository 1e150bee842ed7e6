/*
 * Ownership is tested once, at start; without the skin, a polling loop copies the ad's readiness
 * to the pickup's active state until its Ref resolves to null.
 */
#include "game/gameplay/lessons/Lesson_CheckSkinClaim.h"

#include "engine/core/GameObject.h"
#include "game/data/SkinMonsterModels.h"
#include "game/services/ads/AdsManager.h"

void Lesson_CheckSkinClaim::OnStart() {
    if (SkinMonsterModels::IsBuy(Type)) return;
    StartRoutine("SkinRoutine", SkinRoutine());
}

engine::Routine Lesson_CheckSkinClaim::SkinRoutine() {
    for (;;) {
        // Waiting first leaves the pickup in its authored state for the first 0.3 s.
        co_await engine::WaitSeconds(Period);
        engine::GameObject* skin = Skin.Get();
        if (!skin) co_return;
        skin->SetActive(AdsManager::Instance()->IsInterAvailable());
    }
}
