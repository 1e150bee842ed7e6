/*
 * Keeps one interstitial loaded and replaces it when a shown one closes. Init starts the first
 * load, OnLoaded takes the ad and subscribes to its reports, and ShowAd puts it up; the closed
 * report then leads through OnClosed back to LoadAd. ShowAd returns nothing to its caller: opening
 * and closing reach the game through AdsShowCallback and OnAdClose.
 */
#include "game/services/ads/AdsBackFill.h"

#include "engine/core/Log.h"
#include "game/services/SdkAccess.h"
#include "game/services/ServicesSettings.h"

#include <utility>

using engine::Log;

AdsBackFill::AdsBackFill() : AdUnitId(ServicesSettings::AdUnit("backFillInterstitial")) {}

void AdsBackFill::Init() {
    // IsOff is read here and in ShowAd; LoadAd does not test it.
    if (!IsOff) LoadAd();
}

void AdsBackFill::LoadAd() {
    // The held ad goes before the SDK check, so without an SDK nothing stays held.
    DestroyAd();
    Log::Info("Loading interstitial ad.");
    engine::sdk::SdkServices* sdks = CurrentSdks();
    if (!sdks || !sdks->mobileAds) return;
    load_ = sdks->mobileAds->LoadInterstitialAd(
        AdUnitId, [this](std::shared_ptr<engine::sdk::InterstitialAd> ad, std::optional<engine::sdk::AdError> error) {
            OnLoaded(std::move(ad), std::move(error));
        });
}

void AdsBackFill::OnLoaded(std::shared_ptr<engine::sdk::InterstitialAd> ad, std::optional<engine::sdk::AdError> error) {
    if (error) {
        Log::Error("Interstitial ad failed to load an ad with error : " + error->message);
        if (ad) ad->Destroy();
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    Log::Info("Interstitial ad loaded with response : " + ad->responseInfo());
    _interstitialAd = std::move(ad);
    RegisterEventHandlers(*_interstitialAd);
}

void AdsBackFill::RegisterEventHandlers(engine::sdk::InterstitialAd& ad) {
    adReports_.clear();
    adReports_.push_back(ad.paid.Subscribe([](const engine::sdk::AdValue& value) {
        Log::Info("Interstitial ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
    }));
    adReports_.push_back(ad.impression.Subscribe([] { Log::Info("Interstitial ad recorded an impression."); }));
    adReports_.push_back(ad.clicked.Subscribe([] { Log::Info("Interstitial ad was clicked."); }));
    adReports_.push_back(ad.opened.Subscribe([this] {
        Log::Info("Interstitial ad full screen content opened.");
        // Read when the ad opens, so a callback assigned after loading still counts.
        if (AdsShowCallback) AdsShowCallback(true);
    }));
    adReports_.push_back(ad.closed.Subscribe([this] { OnClosed(); }));
    adReports_.push_back(ad.failedToOpen.Subscribe([](const engine::sdk::AdError& error) {
        Log::Error("Interstitial ad failed to open full screen content with error : " + error.message);
    }));
}

// The reload drops the closed ad and withdraws this handler; the callbacks are copied first,
// as one of them may replace itself.
void AdsBackFill::OnClosed() {
    Log::Info("Interstitial ad full screen content closed.");
    LoadAd();
    if (std::function<void()> onClose = OnAdClose) onClose();
    // Copied only after onClose has run, so a callback that onClose puts in place is the one told
    // false.
    if (std::function<void(bool)> shown = AdsShowCallback) shown(false);
}

void AdsBackFill::DestroyAd() {
    if (!_interstitialAd) return;
    Log::Info("Destroying interstitial ad.");
    // Withdrawn before Destroy, so nothing the ad reports while it goes can reach OnClosed and
    // start another load.
    adReports_.clear();
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void AdsBackFill::ShowAd() {
    if (IsOff) return;
    if (!IsCanShow()) {
        Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    Log::Info("Showing interstitial ad.");
    _interstitialAd->Show();
}

// ShowAd relies on this null test before it dereferences the ad.
bool AdsBackFill::IsCanShow() const { return _interstitialAd && _interstitialAd->CanShow(); }

void AdsBackFill::LogResponseInfo() const {
    if (_interstitialAd) Log::Info(_interstitialAd->responseInfo());
}
