#pragma once

#include "engine/sdk/AdMediationSdk.h"
#include "game/foundation/SingletonGame.h"
#include "game/services/ads/AdsStatusShowType.h"

#include <string>
#include <vector>

// The game's one door to the ad mediation SDK: rewarded ads (with a reward id) and
// interstitials with status callbacks, availability, the banner and the medium rectangle, and
// the ad analytics, attribution and revenue records. A scene singleton, while the SDK lives for
// the whole run: the facade subscribes to the SDK once while it is enabled and withdraws on
// disable, so reports reach only the live facade of the current scene, and the kept callbacks
// (of the last request of each format) go with it. The set-up (the first loads, the polling, the
// banner) runs when the SDK reports initialised.
class AdsManager : public Quillon::SingletonGame<AdsManager> {
public:
    AdsManager();

    bool IsOff = false;
    // Ad unit ids, from the settings.
    std::string AdRewardId;
    std::string AdInterId;
    std::string AdBannerId;
    std::string AdMRecId;
    // An interstitial or rewarded ad has been displayed since the resume paths last cleared it.
    static inline bool IsAdShowing = false;
    AdsRewardCallback RewardCallback;
    AdsStatusCallback RewardCloseCallback;
    AdsRewardCallback RewardFailedCallback;
    std::function<void(bool)> AdsShowCallback;
    int _id = 0;
    bool _isInterReward = false;
    AdsStatusCallback OnShowAds;

    void OnEnabled() override;
    void OnDisabled() override;

    // A rewarded ad. A request without `success` keeps the previous request's success
    // callback, which then hears this request's id.
    void ShowRewardVideo(int id, AdsRewardCallback success, AdsStatusCallback onClose);
    void ShowInter(AdsStatusCallback onShowAds);
    bool IsVideoAvailable() const;
    bool IsInterAvailable() const;
    void InitVideoAds();
    void InitInter();
    void CheckLoadReward();
    void CheckLoadInters();
    void ShowInterReward(int id, AdsRewardCallback success);

    // Banner and medium rectangle. They pass straight to the SDK with the unit ids.
    void InitBanner();
    void ShowBanner();
    void DestroyBanner();
    void ChangeBannerPosition(engine::sdk::AdViewPosition position);
    void InitializeMRecAds();
    void ShowMRect();
    void HideMRect();
    void DestroyMRect();
    void InitAdRevenue();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::sdk::AdInfo& impression);

    // Attribution events, each with "af_currency" = "USD".
    static void AfRewardAdEligible();
    static void AfRewardApiCalled();
    static void AfRewardAdDisplayed();
    static void AfInterEligible();
    static void AfInterApiCalled();
    static void AfInterDisplayed();
    static void AfInterBackFillDisplayed();

private:
    engine::sdk::AdMediationSdk* Sdk() const;
    void Subscribe(engine::sdk::AdMediationSdk& sdk);
    void OnSdkInitialized();
    void Withdraw();
    void RestartReloadCheck(const std::string& name, std::function<void()> check);
    void ReportReward(AdsStatusShowType status) const;
    void ReportInter(AdsStatusShowType status) const;
    void OnRewardedDisplayed();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();
    void OnRewardReceived();
    void OnInterLoadFailed();
    void OnInterDisplayed();
    void OnInterHidden();
    void OnInterDisplayFailed();

    engine::sdk::Subscription initialized_;
    std::vector<engine::sdk::Subscription> handlers_;  // the SDK's reports, made once per enabling
    bool started_ = false;                              // the set-up ran for this enabling
};
