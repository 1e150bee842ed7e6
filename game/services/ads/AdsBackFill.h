#pragma once

#include "engine/sdk/MobileAdsSdk.h"
#include "game/foundation/SingletonGame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A fallback interstitial on the mobile ads SDK. Nothing in the game loads or shows it; a scene
// may carry it and call Init and ShowAd. Holds at most one loaded ad and loads the next one when
// a shown ad closes. Its lines go to the log; the unit id never does.
class AdsBackFill : public Quillon::SingletonGame<AdsBackFill> {
public:
    AdsBackFill();

    bool IsOff = false;
    std::string AdUnitId;                   // from the settings
    std::function<void()> OnAdClose;        // after a shown ad closed
    std::function<void(bool)> AdsShowCallback;  // true when a shown ad opens, false when it closes
    std::shared_ptr<engine::sdk::InterstitialAd> _interstitialAd;

    void Init();
    void LoadAd();
    void DestroyAd();
    void ShowAd();
    bool IsCanShow() const;
    void LogResponseInfo() const;

private:
    void OnLoaded(std::shared_ptr<engine::sdk::InterstitialAd> ad, std::optional<engine::sdk::AdError> error);
    void RegisterEventHandlers(engine::sdk::InterstitialAd& ad);
    void OnClosed();

    engine::sdk::Subscription load_;
    std::vector<engine::sdk::Subscription> adReports_;  // of the held ad
};
