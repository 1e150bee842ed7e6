/*
 * Keeps the first instance's object across scenes; the static IsInit makes later instances skip
 * that step, while OnStart still starts the delayed activation for them.
 */
#include "game/services/ads/AdsNativeExecute.h"

#include "engine/core/World.h"

void AdsNativeExecute::OnWake() {
    MonoBase::OnWake();
    if (IsInit) return;
    IsInit = true;
    world().KeepAcrossScenes(gameObject());
}

void AdsNativeExecute::OnStart() { StartRoutine("ActivateNativeAd", ActivateNativeAd()); }

engine::Routine AdsNativeExecute::ActivateNativeAd() {
    co_await engine::WaitSeconds(2.0);
    if (engine::GameObject* ad = nativeAd.Get()) ad->SetActive(true);
}
