/*
 * Turns a return to the foreground into a delayed request for the resume card; each resume stops
 * the waiting routine and starts the wait again.
 */
#include "game/services/ads/AdsNativeSwitchApp.h"

#include "engine/core/World.h"
#include "game/services/ads/NativeAdFullManager.h"

void AdsNativeSwitchApp::OnApplicationPause(bool paused) {
    if (paused || world().activeSceneName() == SplashScene || !isActiveAndEnabled()) return;
    StopAllRoutines();
    StartRoutine("SwitchApp", SwitchApp());
}

engine::Routine AdsNativeSwitchApp::SwitchApp() {
    co_await engine::WaitRealSeconds(0.2);
    // Read after the wait, so setting IsOff meanwhile still cancels the request.
    if (IsOff) co_return;
    if (NativeAdFullManager* manager = NativeAdFullManager::Find()) manager->ShowSwitchApp();
}
