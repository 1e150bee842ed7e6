#pragma once

#include "engine/core/Routine.h"
#include "engine/platform/Date.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "game/foundation/SingletonGame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The app-open ad of the mobile ads SDK: shown while the splash holds its bar at one half, and
// when the player returns to the game in any scene but the splash. Holds at most one loaded ad,
// available for 4 hours of wall-clock time after it loaded; two shows are kept apart by
// `cappingTime` seconds of wall-clock time after a close. Yields to mediation ads and to
// full-screen native cards: a resume that finds a mediation ad showing, when the notice arrives or
// after the wait, shows nothing.
class AdsAppOpenAds : public Quillon::SingletonGame<AdsAppOpenAds> {
public:
    AdsAppOpenAds();

    std::string adUnitId;     // from the settings
    float cappingTime = 0;    // from the settings; replaced by the remote aoa_capping
    std::shared_ptr<engine::sdk::AppOpenAd> _appOpenAd;
    engine::DateTime _expireTime;   // the held ad is available while the wall clock is before it
    engine::DateTime _nextShowTime; // end of the running capping period
    bool _isLoadingAd = false;
    bool _isShowingAd = false;

    static constexpr engine::DateTime SmallestDate{engine::Date{1, 1, 1}, 0, 0, 0, 0};

    void OnWake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void PreloadAd();
    bool IsAdAvailable() const;
    // Exactly one of the two callbacks runs for each call: `onAdClosed` after a shown ad
    // closes, `onAdFailed` in every other case.
    void ShowAdIfAvailable(std::function<void()> onAdFailed, std::function<void()> onAdClosed);
    bool IsInCappingTime() const;
    void ApplyRemoteConfig(int cappingTime);
    void StartCappingTime();
    void CleanUp();
    void RegisterCallbacks(engine::sdk::AppOpenAd& ad);
    void ShowSwitchOpenAds();
    // `adWasShowing`: AdsManager::IsAdShowing when the resume notice arrived.
    engine::Routine CoSwitchApp(bool adWasShowing);
    engine::Routine CoReset();
    void FinishShowingAd();

private:
    void OnLoaded(std::shared_ptr<engine::sdk::AppOpenAd> ad, std::optional<engine::sdk::AdError> error);
    void ShowSwitchOpenAds(bool adWasShowing);
    void OnShowEnded(bool closed, std::string error, std::function<void()> onAdFailed, std::function<void()> onAdClosed);

    engine::sdk::Subscription load_;
    std::vector<engine::sdk::Subscription> adReports_;    // of the held ad
    std::vector<engine::sdk::Subscription> showReports_;  // of the show in progress
};
