/*
 * Counts game starts, decides on a return to the game whether the resume card may show, and passes
 * end-card calls on to the scene's handler. ShowSwitchApp relies on the count that OnStart stores
 * and on the AdsManager::IsAdShowing flag, which ResetRoutine clears after a refused resume. The
 * static helpers go through Find on each call and keep no pointer between calls.
 */
#include "game/services/ads/NativeAdFullManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/services/ServicesDebug.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/remote/RemoteServicesExecute.h"

#include <utility>

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
} // namespace

void NativeAdFullManager::OnStart() {
    // A missing key reads as 0, so the first start stores 1 and the second stores 2, the lowest
    // count ShowSwitchApp accepts.
    engine::PlayerPrefs::SetInt(GameOpenCountKey, engine::PlayerPrefs::GetInt(GameOpenCountKey, 0) + 1);
    engine::PlayerPrefs::Save();
}

void NativeAdFullManager::ShowSwitchApp() {
    if (RemoteServicesExecute::RemoteData.show_app_open_ad == 0) return;
    const int openCount = engine::PlayerPrefs::GetInt(GameOpenCountKey, 0);
    NativeAdFullHandler* resume = nativeAdAppOpenHandler.Get();
    NativeAdFullHandler* afterAd = nativeAdHandler.Get();
    // Both handlers are needed although only the resume one shows a card here, because the test
    // below asks each whether its card is open.
    if (!resume || !afterAd) {
        StartRoutine(ResetRoutine());
        return;
    }
    ServicesDebug::Line(std::string("Check aoa native ad!!! :") + TrueFalse(resume->IsNativeAdOpening()) + " - " +
                            TrueFalse(afterAd->IsNativeAdOpening()),
                        ServicesDebug::Rgb(255, 235, 4));
    // A set IsAdShowing refuses this resume, and the routine then clears it so that it does not
    // refuse the next one too.
    if (openCount < 2 || resume->IsNativeAdOpening() || afterAd->IsNativeAdOpening() || AdsManager::IsAdShowing) {
        StartRoutine(ResetRoutine());
        return;
    }
    ServicesDebug::Line("Showing aoa native ad...", ServicesDebug::Rgb(0, 255, 0));
    resume->ShowAppOpen({}, {});
}

// A resume that a mediation ad's own screen caused shows nothing; the flag it left is cleared.
engine::Routine NativeAdFullManager::ResetRoutine() {
    // Real seconds, so the wait also ends while a card holds game time at 0.
    co_await engine::WaitRealSeconds(0.5);
    AdsManager::IsAdShowing = false;
}

NativeAdFullManager* NativeAdFullManager::Find() {
    engine::World* world = engine::World::Current();
    return world ? world->FindFirst<NativeAdFullManager>() : nullptr;
}

NativeAdFullHandler* NativeAdFullManager::FindEndCardHandler() {
    NativeAdFullManager* manager = Find();
    return manager ? manager->nativeAdHandler.Get() : nullptr;
}

void NativeAdFullManager::ShowEndCard(std::function<void()> onAdLoadFailed, std::function<void()> onAdClosed) {
    if (NativeAdFullHandler* handler = FindEndCardHandler()) {
        handler->Show(std::move(onAdLoadFailed), std::move(onAdClosed));
        // The handler now owns both callbacks; going on would reach the failure path with
        // moved-from functions.
        return;
    }
    if (onAdLoadFailed) onAdLoadFailed();
}

void NativeAdFullManager::CloseEndCard() {
    if (NativeAdFullHandler* handler = FindEndCardHandler()) handler->CloseEndCard();
}
