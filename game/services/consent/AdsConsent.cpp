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
        EndFlow("QVN ERROR 1: " + error->message, ConsentStatus::Failed);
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
        EndFlow("QVN ERROR 2: " + error->message, ConsentStatus::Failed);
        return;
    }
    if (sdk && sdk->consent().CanRequestAds()) {
        EndFlow("QVN REQUEST ADS", ConsentStatus::CanRequestAds);
        return;
    }
    // Ads may not be requested: nothing is reported and the SDK is not started from here.
    SetTimeScale(1.0);
}

// Every end of the flow but a refusal: time runs again, the status is reported and the mobile
// ads SDK is started.
void AdsConsent::EndFlow(const std::string& line, ConsentStatus status) {
    engine::Log::Info(line);
    SetTimeScale(1.0);
    if (ConsentCallback) ConsentCallback(status);
    InitMobileAds();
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
