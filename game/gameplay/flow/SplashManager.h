#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

#include <string_view>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class AdsAppOpenAds;

// The first scene's manager. When created it loads (or, on a new device, sets up) the saved
// record and sets 60 frames per second. Its routine then fills the loading bar and opens
// "MenuScene":
//   wait 1.5 s, switch the native-ad object on, wait 0.5 s, preload an app-open ad,
//   fill 0 to 0.5 over initialLoadDuration,
//   from the second launch on: hold at 0.5 for up to extraWaitDuration of real time, showing
//     an app-open ad as soon as one is available and waiting for it to close or fail,
//   fill 0.5 to 1 over finalLoadDuration, load "MenuScene".
// Waits and fills count game time; only the hold counts real time.
class SplashManager : public Quillon::MonoBase {
public:
    static constexpr std::string_view AppOpenLaunchCountKey = "app_open_launch_count";

    bool isTest = false;       // wipe every preference first (tests only)
    bool isTestFull = false;   // the full-unlock start instead of the normal one
    engine::Ref<engine::Image> loadingBarImage;  // may be left empty
    engine::Ref<engine::GameObject> nativeAd;
    float initialLoadDuration = 5.0f;
    float extraWaitDuration = 5.0f;
    float finalLoadDuration = 3.0f;

    bool _isHoldingAtHalf = false;
    bool _isWaitingForAdClose = false;  // an ad was asked to show and has not ended yet
    bool _hasLeftAdWindow = false;      // no ad may start any more

    void OnWake() override;
    void OnStart() override;

    engine::Routine LoadingRoutine();
    engine::Routine HoldAtHalfRoutine(AdsAppOpenAds* appOpenAds);
    bool TryShowSplashAd(AdsAppOpenAds* appOpenAds);
    engine::Routine FillRoutine(float from, float to, float duration);
    void SetFill(float value);
    // Reads the launch counter, stores it plus one at once, and answers whether this is a
    // later launch than the first.
    bool CanShowSplashAppOpenAd();
};
