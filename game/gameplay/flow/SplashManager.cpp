/*
 * Runs the launch sequence as one routine that awaits smaller ones, so the bar, the ad hold and
 * the scene change happen strictly in turn. The saved record is set up on waking, before that
 * routine starts. Three flags link the hold to the ad's callbacks: an ad can start only during the
 * hold, before the window is left and while no other ad is pending.
 */
#include "game/gameplay/flow/SplashManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/data/Constants.h"
#include "game/data/ZubSave.h"
#include "game/services/ads/AdsAppOpenAds.h"

#include <algorithm>
#include <limits>
#include <string>

void SplashManager::OnWake() {
    MonoBase::OnWake();
    // The wipe has to come first, as after the setup below it would also delete any preference
    // that setup had stored.
    if (isTest) engine::PlayerPrefs::DeleteAll();
    if (isTestFull)
        ZubSave::InitTest();
    else
        ZubSave::Init();
    engine::Time::SetTargetFrameRate(60);
}

void SplashManager::OnStart() { StartRoutine("LoadingRoutine", LoadingRoutine()); }

engine::Routine SplashManager::LoadingRoutine() {
    co_await engine::WaitSeconds(1.5f);
    if (engine::GameObject* ad = nativeAd.Get())
        ad->SetActive(true);
    else
        engine::Log::Warning("SplashManager: no native-ad object is set; going on without it");
    co_await engine::WaitSeconds(0.5f);
    AdsAppOpenAds* appOpenAds = AdsAppOpenAds::Instance();
    // Ask once per launch: the call raises the stored counter, so a second call would answer true
    // even on the first launch.
    const bool canShowAd = CanShowSplashAppOpenAd();
    appOpenAds->PreloadAd();
    co_await FillRoutine(0.0f, 0.5f, initialLoadDuration);
    SetFill(0.5f);
    if (canShowAd) co_await HoldAtHalfRoutine(appOpenAds);
    // From here TryShowSplashAd refuses, so no ad can start over the last fill or the scene
    // change.
    _hasLeftAdWindow = true;
    co_await FillRoutine(0.5f, 1.0f, finalLoadDuration);
    SetFill(1.0f);
    world().LoadScene(std::string(Constants::MenuScene));
}

engine::Routine SplashManager::HoldAtHalfRoutine(AdsAppOpenAds* appOpenAds) {
    _isHoldingAtHalf = true;
    float elapsed = 0.0f;
    // The limit covers only the search for an ad. Once one has been asked to show, the wait below
    // lasts until it ends, however long that takes.
    while (elapsed < extraWaitDuration) {
        SetFill(0.5f);
        if (TryShowSplashAd(appOpenAds)) {
            bool* waiting = &_isWaitingForAdClose;
            co_await engine::WaitUntil([waiting] { return !*waiting; });
            _isHoldingAtHalf = false;
            co_return;
        }
        elapsed += static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame();
    }
    _isHoldingAtHalf = false;
}

bool SplashManager::TryShowSplashAd(AdsAppOpenAds* appOpenAds) {
    if (!_isHoldingAtHalf || _hasLeftAdWindow || _isWaitingForAdClose || !appOpenAds || !appOpenAds->IsAdAvailable())
        return false;
    // Set before the ad is asked to show, so a callback that runs within that call still clears it
    // and the hold does not wait for ever.
    _isWaitingForAdClose = true;
    bool* waiting = &_isWaitingForAdClose;
    engine::Ref<SplashManager> self(this);
    // The outcome may come after the splash is gone; it then has nothing to clear.
    auto done = [self, waiting] {
        if (self) *waiting = false;
    };
    appOpenAds->ShowAdIfAvailable(done, done);
    return true;
}

engine::Routine SplashManager::FillRoutine(float from, float to, float duration) {
    // A zero or negative duration jumps straight to the target, which also keeps the division
    // below away from zero.
    if (duration <= 0.0f) {
        SetFill(to);
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += static_cast<float>(engine::Time::deltaTime());
        // Filling from 0.5 to 1 over 3 s gives t = 0.5 and a bar at 0.75 after 1.5 s. The clamp
        // stops a long last frame from overshooting the target.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        SetFill(from + (to - from) * t);
        co_await engine::NextFrame();
    }
}

void SplashManager::SetFill(float value) {
    if (engine::Image* bar = loadingBarImage.Get()) bar->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

bool SplashManager::CanShowSplashAppOpenAd() {
    const int count = engine::PlayerPrefs::GetInt(AppOpenLaunchCountKey, 0);
    // The count stops at the largest int, since a wrap to a negative number would make later
    // launches look like the first. The flush stores it now, so a launch that is closed during the
    // splash still counts.
    engine::PlayerPrefs::SetInt(AppOpenLaunchCountKey, count < std::numeric_limits<int>::max() ? count + 1 : count);
    engine::PlayerPrefs::Store().Flush();
    return count > 0;
}
