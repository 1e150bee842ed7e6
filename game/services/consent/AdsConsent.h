#pragma once

#include "engine/sdk/ConsentModule.h"
#include "game/foundation/SingletonGame.h"

#include <functional>
#include <string>
#include <vector>

enum class ConsentStatus { ShowPopup = 0, CanRequestAds = 1, Failed = 2 };

// The privacy-consent flow of the mobile ads SDK, run each time the component is enabled: ask
// for the consent information, stop game time while the form may be up, show the form when
// the module requires it, let time run again when the flow ends, then start the mobile ads SDK.
class AdsConsent : public Quillon::SingletonGame<AdsConsent> {
public:
    AdsConsent();

    // Hashed ids of the test devices for the debug settings, read from the settings by the
    // first AdsConsent; never logged.
    static inline std::vector<std::string> TestDeviceIds;
    bool IsDebug = false;
    std::function<void(ConsentStatus)> ConsentCallback;
    // Run in this order once the mobile ads SDK has started.
    std::function<void()> AoAInitCallback;
    std::function<void()> NetworkInitCallback;
    std::function<void()> BackfillInitCallback;

    void OnEnabled() override;
    void OnDisabled() override;

    void StartLoadConsent();
    void OnConsentInfoUpdated(std::optional<engine::sdk::FormError> error);
    void InitMobileAds();

private:
    void OnFormDismissed(std::optional<engine::sdk::FormError> error);
    void EndFlow(const std::string& line, ConsentStatus status);
    void SetTimeScale(double scale);

    engine::sdk::Subscription info_;
    engine::sdk::Subscription form_;
    engine::sdk::Subscription mobileAdsStarted_;
    bool stoppedTime_ = false;  // this flow holds game time at 0
    static inline bool testDeviceIdsRead_ = false;
};
