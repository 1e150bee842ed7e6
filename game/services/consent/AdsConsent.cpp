#include "game/services/consent/AdsConsent.h"

#include "engine/core/Log.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "game/services/SdkAccess.h"
#include "game/services/ServicesSettings.h"

namespace {
engine::sdk::MobileAdsSdk* MobileAds() {
    engine::sdk::SdkServices* sdks = CurrentSdks();
    return sdks ? sdks->mobileAds : nullptr;
}
} // namespace

AdsConsent::AdsConsent() {
    if (testDeviceIdsRead_) return;
    testDeviceIdsRead_ = true;
    TestDeviceIds = ServicesSettings::ConsentTestDeviceIds();
}

void AdsConsent::OnEnabled() {
    MonoBase::OnEnabled();
    StartLoadConsent();
}

// A flow cut short by disabling (or destroying) the component hears nothing more; game time
// it had stopped runs again, so the next scene does not start frozen.
void AdsConsent::OnDisabled() {
    MonoBase::OnDisabled();
    info_.Reset();
    form_.Reset();
    mobileAdsStarted_.Reset();
    if (stoppedTime_) SetTimeScale(1.0);
}

void AdsConsent::SetTimeScale(double scale) {
    stoppedTime_ = scale == 0.0;
    world().SetTimeScale(scale);
}

void AdsConsent::StartLoadConsent() {
    engine::Log::Info(std::string("QVN StartLoadConsent IsDebug: ") + (IsDebug ? "True" : "False"));
    engine::sdk::MobileAdsSdk* sdk = MobileAds();
    if (!sdk) return;
    engine::sdk::ConsentRequest request;
    if (IsDebug) {
        request.debugGeography = engine::sdk::DebugGeography::Eea;
        request.testDeviceHashedIds = TestDeviceIds;
        request.tagForUnderAgeOfConsent = false;
    }
    info_ = sdk->consent().RequestInfoUpdate(request, [this](std::optional<engine::sdk::FormError> error) {
        OnConsentInfoUpdated(std::move(error));
    });
}

void AdsConsent::OnConsentInfoUpdated(std::optional<engine::sdk::FormError> error) {
    if (error) {
        engine::Log::Info("QVN ERROR 1: " + error->message);
        SetTimeScale(1.0);
        if (ConsentCallback) ConsentCallback(ConsentStatus::Failed);
        InitMobileAds();
        return;
    }
    engine::Log::Info("QVN LoadAndShowConsentFormIfRequired");
    SetTimeScale(0.0);
    if (ConsentCallback) ConsentCallback(ConsentStatus::ShowPopup);
    engine::sdk::MobileAdsSdk* sdk = MobileAds();
    if (!sdk) return;
    form_ = sdk->consent().LoadAndShowFormIfRequired(
        [this](std::optional<engine::sdk::FormError> formError) { OnFormDismissed(std::move(formError)); });
}

void AdsConsent::OnFormDismissed(std::optional<engine::sdk::FormError> error) {
    engine::sdk::MobileAdsSdk* sdk = MobileAds();
    if (error) {
        engine::Log::Info("QVN ERROR 2: " + error->message);
        SetTimeScale(1.0);
        if (ConsentCallback) ConsentCallback(ConsentStatus::Failed);
        InitMobileAds();
        return;
    }
    if (sdk && sdk->consent().CanRequestAds()) {
        engine::Log::Info("QVN REQUEST ADS");
        SetTimeScale(1.0);
        if (ConsentCallback) ConsentCallback(ConsentStatus::CanRequestAds);
        InitMobileAds();
        return;
    }
    // Ads may not be requested: nothing is reported and the SDK is not started from here.
    SetTimeScale(1.0);
}

void AdsConsent::InitMobileAds() {
    engine::sdk::MobileAdsSdk* sdk = MobileAds();
    if (!sdk) return;
    mobileAdsStarted_ = sdk->Initialize([this] {
        engine::Log::Info("QVN MobileAds initialized");
        if (AoAInitCallback) AoAInitCallback();
        if (NetworkInitCallback) NetworkInitCallback();
        if (BackfillInitCallback) BackfillInitCallback();
    });
}
