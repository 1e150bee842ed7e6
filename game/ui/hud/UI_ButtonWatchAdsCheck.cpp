/*
 * Polls the ads manager in an endless routine and keeps the two faces opposite to each other;
 * without a manager the loading face shows.
 */
#include "game/ui/hud/UI_ButtonWatchAdsCheck.h"

#include "engine/core/GameObject.h"
#include "game/services/ads/AdsManager.h"

void UI_ButtonWatchAdsCheck::OnEnabled() {
    // Ends the loop of an earlier enabling, so two never run together.
    StopAllRoutines();
    StartRoutine("WatchAdsRoutine", WatchAdsRoutine());
}

engine::Routine UI_ButtonWatchAdsCheck::WatchAdsRoutine() {
    while (true) {
        co_await engine::WaitSeconds(0.2f);
        AdsManager* ads = AdsManager::Instance();
        const bool ready = ads && (ads->IsInterAvailable() || ads->IsVideoAvailable());
        if (engine::GameObject* value = ValuePanel.Get()) value->SetActive(ready);
        if (engine::GameObject* loading = LoadingPanel.Get()) loading->SetActive(!ready);
    }
}
