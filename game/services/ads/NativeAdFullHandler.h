#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "game/services/ads/NativeAdAssetWidgets.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Text;
} // namespace engine

// One full-screen native ad of the mobile ads SDK, drawn as a card by the game's own widgets,
// with a close button shown after a real-time countdown. While a card is on screen game time is
// stopped and the banner hidden. Keeps up to three loaded ads, one per price tier, preloaded when
// enabled, on a real-time retry after a failure, and 2 s after each close.
//
// For one Show call exactly one of its callbacks runs, or none: `onAdLoadFailed` before Show
// returns when no card can be shown, `onAdClosed` when the player closes the card that call put
// on screen. Neither runs when the handler is disabled or destroyed with the card up.
class NativeAdFullHandler : public engine::Component, public NativeAdAssetWidgets {
public:
    enum class NativeAdTier { High = 0, Medium = 1, AllPrice = 2 };
    using NativeAdPtr = std::shared_ptr<engine::sdk::NativeAd>;

    bool isAppOpen = false;  // false: the end card after mediation ads; true: the resume card
    float retryLoadDelay = 30.0f;
    float closeButtonDelay = 3.0f;
    float showAdCappingTime = 25.0f;
    float showAdCappingTimeAoA = 15.0f;
    // adIcon, adImage, adChoices, headline, body, callToAction, advertiser and
    // callToActionButtonRoot come from NativeAdAssetWidgets.
    engine::Ref<engine::GameObject> loadingObject;
    engine::Ref<engine::GameObject> adContentRoot;
    engine::Ref<engine::GameObject> buttonClose;
    engine::Ref<engine::GameObject> endCard;
    engine::Ref<engine::GameObject> timeCountdown;
    engine::Ref<engine::Text> txtCountdown;
    engine::Ref<engine::Text> txtCountdownLegacy;
    NativeAdPtr _cachedAdHigh;
    NativeAdPtr _cachedAdMedium;
    NativeAdPtr _cachedAdAllPrice;
    bool _isLoadingHigh = false;
    bool _isLoadingMedium = false;
    bool _isLoadingAllPrice = false;
    NativeAdPtr _currentAd;
    std::function<void()> _onAdClosed;
    // Real seconds since start-up of the last card each kind showed; negative: none yet.
    static inline double _lastShowTime = -999.0;
    static inline double _lastShowTimeAoA = -999.0;
    std::string adUnitIdCached;

    bool IsNativeAdOpening() const { return _isNativeAdOpening; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show(std::function<void()> onAdLoadFailed, std::function<void()> onAdClosed);
    void ShowAppOpen(std::function<void()> onAdLoadFailed, std::function<void()> onAdClosed);
    void CloseEndCard();
    void OnClickClose();
    void ApplyRemoteConfig(int timeInter, int timeAoa, int timeCountdown);
    void PreLoadAd();

    NativeAdPtr GetCachedAd(NativeAdTier tier) const;
    bool IsTierLoading(NativeAdTier tier) const;
    void SetTierLoading(NativeAdTier tier, bool loading);
    static bool IsValidAdUnitId(const std::string& adUnitId);
    static void DestroyNativeAd(const NativeAdPtr& ad);

    // The routines, by name: "RetryLoad", "CloseButtonCountdown".
    engine::Routine RetryRoutine(float seconds);
    engine::Routine CloseButtonRoutine(float seconds);
    engine::Routine PreloadAfterCloseRoutine();

private:
    NativeAdPtr& Slot(NativeAdTier tier);
    bool& LoadingFlag(NativeAdTier tier);
    std::string UnitIdFor(NativeAdTier tier) const;
    std::string UnitFieldFor(NativeAdTier tier) const;
    bool AllUnitIdsBlank() const;
    void TryLoadTier(NativeAdTier tier);
    void OnTierLoaded(NativeAdTier tier, NativeAdPtr ad);
    void OnTierFailed(NativeAdTier tier);
    void ScheduleRetry();
    void CancelRetry();
    void TryShow(float cappingSeconds, double& lastShowTime, const std::string& source,
                 std::function<void()> onAdLoadFailed, std::function<void()> onAdClosed);
    bool CappingAllows(float cappingSeconds, double lastShowTime, const std::string& source) const;
    NativeAdPtr TakeBestCachedAd();
    void Render(NativeAdPtr ad);
    void BeginCountdown();
    void StopCountdown();
    void SetCountdownVisible(bool visible);
    void SetCountdownText(double seconds);
    void ClearWidgets();
    void ReleaseAds();
    double RealtimeNow() const;

    bool _isNativeAdOpening = false;
    bool _retryPending = false;
    std::string shownUnitField_;
};
