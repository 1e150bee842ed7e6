#pragma once

#include "engine/sdk/AdTypes.h"
#include "engine/sdk/Subscription.h"

#include <string>

namespace engine::sdk {

// Reports of a full-screen format (interstitial or rewarded), each with the ad unit id first.
struct FullScreenAdEvents {
    explicit FullScreenAdEvents(const std::string& prefix)
        : loaded(prefix + ".loaded"), loadFailed(prefix + ".loadFailed"), displayed(prefix + ".displayed"),
          clicked(prefix + ".clicked"), hidden(prefix + ".hidden"), displayFailed(prefix + ".displayFailed"),
          revenuePaid(prefix + ".revenuePaid") {}

    Signal<const std::string&, const AdInfo&> loaded;
    Signal<const std::string&, const AdError&> loadFailed;
    Signal<const std::string&, const AdInfo&> displayed;
    Signal<const std::string&, const AdInfo&> clicked;
    Signal<const std::string&, const AdInfo&> hidden;
    Signal<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Signal<const std::string&, const AdInfo&> revenuePaid;
};

struct RewardedAdEvents : FullScreenAdEvents {
    RewardedAdEvents() : FullScreenAdEvents("rewarded"), rewardReceived("rewarded.rewardReceived") {}
    Signal<const std::string&, const Reward&, const AdInfo&> rewardReceived;
};

// Reports of an ad view (banner or medium rectangle).
struct AdViewEvents {
    explicit AdViewEvents(const std::string& prefix)
        : loaded(prefix + ".loaded"), loadFailed(prefix + ".loadFailed"), clicked(prefix + ".clicked"),
          expanded(prefix + ".expanded"), collapsed(prefix + ".collapsed"), revenuePaid(prefix + ".revenuePaid") {}

    Signal<const std::string&, const AdInfo&> loaded;
    Signal<const std::string&, const AdError&> loadFailed;
    Signal<const std::string&, const AdInfo&> clicked;
    Signal<const std::string&, const AdInfo&> expanded;
    Signal<const std::string&, const AdInfo&> collapsed;
    Signal<const std::string&, const AdInfo&> revenuePaid;
};

// The ad mediation SDK: interstitial, rewarded, banner and medium-rectangle ads. One for the
// whole run. Every report is raised on the main thread, never inside the call that caused it;
// a displayed full-screen ad pauses the application until it is hidden.
class AdMediationSdk {
public:
    virtual ~AdMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Reports `initialized` when done; every call reports again.
    virtual void Initialize() = 0;
    Signal<> initialized{"mediation.initialized"};

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                                  const std::string& customData = {}) = 0;
    FullScreenAdEvents interstitialEvents{"interstitial"};

    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewarded(const std::string& adUnitId, const std::string& placement = {},
                              const std::string& customData = {}) = 0;
    RewardedAdEvents rewardedEvents;

    // Banners load when created and are then only shown, hidden and moved.
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, glm::vec4 color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerPosition(const std::string& adUnitId, AdViewPosition position) = 0;
    AdViewEvents bannerEvents{"banner"};

    virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    AdViewEvents mrecEvents{"mrec"};
};

} // namespace engine::sdk
