/*
 * Loads one app-open ad ahead, shows it on request or when the player comes back, and loads the
 * next once a show ends. PreloadAd leads to OnLoaded, which stamps the expiry; ShowAdIfAvailable
 * leads to OnShowEnded, which releases the ad, tells the caller and preloads again. A resume
 * passes through CoSwitchApp and ShowSwitchOpenAds, which check AdsManager::IsAdShowing before
 * they reach the same show path. _isLoadingAd and _isShowingAd keep loads and shows from
 * overlapping.
 */
#include "game/services/ads/AdsAppOpenAds.h"

#include "engine/platform/Clock.h"
#include "game/data/Constants.h"
#include "game/services/SdkAccess.h"
#include "game/foundation/DebugScreen.h"
#include "game/services/ServicesDebug.h"
#include "game/services/ServicesSettings.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/NativeAdFullManager.h"
#include "game/services/remote/RemoteServicesExecute.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kAvailableSeconds = 4.0 * 60 * 60;

engine::DateTime Now() { return engine::Clock::Current().LocalNow(); }

engine::DateTime SecondsAfter(const engine::DateTime& time, double seconds) {
    return engine::DateTimeFromMillisecondsSinceEpoch(engine::MillisecondsSinceEpoch(time) +
                                                      static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

bool SwitchedOff() { return RemoteServicesExecute::RemoteData.show_app_open_ad == 0; }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

} // namespace

AdsAppOpenAds::AdsAppOpenAds()
    : adUnitId(ServicesSettings::AdUnit("appOpen")), cappingTime(ServicesSettings::AppOpenCappingSeconds()),
      _expireTime(SmallestDate), _nextShowTime(SmallestDate) {}

void AdsAppOpenAds::OnWake() { MonoBase::OnWake(); }

void AdsAppOpenAds::OnDestroy() {
    // The show handlers capture this, so they go first, before CleanUp destroys the ad they listen
    // to.
    showReports_.clear();
    CleanUp();
}

// ---------------------------------------------------------------- loading

void AdsAppOpenAds::PreloadAd() {
    if (SwitchedOff() || _isLoadingAd || _isShowingAd || adUnitId.empty() || IsAdAvailable()) return;
    // Reached with an expired ad or none, as an available one has returned above. The loading flag
    // is set only past the SDK check, so a missing SDK does not block later attempts.
    CleanUp();
    engine::sdk::SdkServices* sdks = CurrentSdks();
    if (!sdks || !sdks->mobileAds) return;
    _isLoadingAd = true;
    ServicesDebug::Line("Bắt đầu tải App Open Ad", DebugScreen::yellow);
    load_ = sdks->mobileAds->LoadAppOpenAd(adUnitId, [this](std::shared_ptr<engine::sdk::AppOpenAd> ad,
                                                            std::optional<engine::sdk::AdError> error) {
        OnLoaded(std::move(ad), std::move(error));
    });
}

// A failed load is not retried; the next splash, resume or show attempt loads again.
void AdsAppOpenAds::OnLoaded(std::shared_ptr<engine::sdk::AppOpenAd> ad, std::optional<engine::sdk::AdError> error) {
    _isLoadingAd = false;
    if (!ad || error) {
        ServicesDebug::Line("Tải App Open Ad thất bại: " + (error ? error->message : std::string()), DebugScreen::red);
        if (ad) ad->Destroy();
        return;
    }
    ServicesDebug::Line("Tải App Open Ad thành công", DebugScreen::green);
    _appOpenAd = std::move(ad);
    // An ad loaded at 10:00 can be shown until just before 14:00 by the local clock.
    _expireTime = SecondsAfter(Now(), kAvailableSeconds);
    RegisterCallbacks(*_appOpenAd);
}

void AdsAppOpenAds::RegisterCallbacks(engine::sdk::AppOpenAd& ad) {
    adReports_.clear();
    adReports_.push_back(ad.opened.Subscribe([this] { _isShowingAd = true; }));
}

bool AdsAppOpenAds::IsAdAvailable() const { return _appOpenAd && Now() < _expireTime; }

void AdsAppOpenAds::CleanUp() {
    if (!_appOpenAd) return;
    adReports_.clear();
    _appOpenAd->Destroy();
    _appOpenAd.reset();
    _expireTime = SmallestDate;
}

// ---------------------------------------------------------------- showing

void AdsAppOpenAds::ShowAdIfAvailable(std::function<void()> onAdFailed, std::function<void()> onAdClosed) {
    if (SwitchedOff() || IsInCappingTime() || _isShowingAd) {
        if (onAdFailed) onAdFailed();
        return;
    }
    if (IsAdAvailable()) {
        if (_appOpenAd->CanShow()) {
            _isShowingAd = true;
            // One of the two reports ends the show; the other is withdrawn with it.
            showReports_.clear();
            showReports_.push_back(_appOpenAd->failedToOpen.Subscribe(
                [this, onAdFailed, onAdClosed](const engine::sdk::AdError& error) {
                    OnShowEnded(false, error.message, onAdFailed, onAdClosed);
                }));
            showReports_.push_back(_appOpenAd->closed.Subscribe(
                [this, onAdFailed, onAdClosed] { OnShowEnded(true, {}, onAdFailed, onAdClosed); }));
            ServicesDebug::Line("Đã show App Open Ad", DebugScreen::green);
            _appOpenAd->Show();
            return;
        }
        // An ad that is in date but cannot show is dropped here; otherwise the PreloadAd below
        // would find it available and return without loading.
        CleanUp();
    }
    if (onAdFailed) onAdFailed();
    PreloadAd();
}

// Takes the message and callbacks by value because clearing showReports_ can destroy the handler
// that is calling, along with its captures. The showing flag is cleared and the ad released before
// the callback runs, so the callback may itself call PreloadAd. After a close the capping is
// already set by then, so a callback that asks for another show within that period is refused.
void AdsAppOpenAds::OnShowEnded(bool closed, std::string error, std::function<void()> onAdFailed,
                                std::function<void()> onAdClosed) {
    showReports_.clear();
    if (closed) {
        StartCappingTime();
    } else {
        ServicesDebug::Line("App Open Ad lỗi khi mở full-screen: " + error, DebugScreen::red);
    }
    _isShowingAd = false;
    CleanUp();
    if (closed) {
        if (onAdClosed) onAdClosed();
    } else if (onAdFailed) {
        onAdFailed();
    }
    PreloadAd();
}

// Capping starts only when a shown ad closes.
void AdsAppOpenAds::StartCappingTime() {
    // With cappingTime 30, an ad closed at 12:00:00 keeps shows away until 12:00:30.
    _nextShowTime = cappingTime <= 0.0f ? SmallestDate : SecondsAfter(Now(), cappingTime);
}

// Tests the current cappingTime too: a remote value of 0 ends a running period at once, while
// another positive value counts only from the next close.
bool AdsAppOpenAds::IsInCappingTime() const { return cappingTime > 0.0f && Now() < _nextShowTime; }

void AdsAppOpenAds::ApplyRemoteConfig(int seconds) { cappingTime = static_cast<float>(seconds); }

// Drops the ad without starting the capping or loading the next one.
void AdsAppOpenAds::FinishShowingAd() {
    _isShowingAd = false;
    CleanUp();
}

// ---------------------------------------------------------------- resume

void AdsAppOpenAds::OnApplicationPause(bool paused) {
    if (paused || world().activeSceneName() == Constants::SplashScene || !isActiveAndEnabled()) return;
    // Routines of earlier resumes go on. The flag is read now: a native end card that stops game
    // time holds the wait while the native manager's real-time reset clears the flag.
    StartRoutine("CoSwitchApp", CoSwitchApp(AdsManager::IsAdShowing));
}

engine::Routine AdsAppOpenAds::CoSwitchApp(bool adWasShowing) {
    co_await engine::WaitSeconds(0.2);
    ShowSwitchOpenAds(adWasShowing);
}

void AdsAppOpenAds::ShowSwitchOpenAds() { ShowSwitchOpenAds(false); }

void AdsAppOpenAds::ShowSwitchOpenAds(bool adWasShowing) {
    ServicesDebug::Line(std::string("Ad open is showing: ") + TrueFalse(AdsManager::IsAdShowing), DebugScreen::white);
    if (AdsManager::IsAdShowing) {
        // For a flag that stays set: resume at 0, check at 0.2 seconds, cleared at 0.7. This
        // resume shows nothing, and the reset lets a later one through.
        StartRoutine("CoReset", CoReset());
        return;
    }
    if (adWasShowing) return;  // the return from a mediation ad, its flag cleared while we waited
    if (NativeAdFullHandler* endCard = NativeAdFullManager::FindEndCardHandler(); endCard && endCard->IsNativeAdOpening())
        return;
    if (!IsAdAvailable()) {
        // The ad loaded now serves a later request; it is not shown when it arrives.
        PreloadAd();
        return;
    }
    if (IsInCappingTime()) return;
    // The preload in either callback comes before the one that ends the show attempt; once the
    // first has started a load, _isLoadingAd stops the second.
    ShowAdIfAvailable([this] { PreloadAd(); }, [this] { PreloadAd(); });
}

engine::Routine AdsAppOpenAds::CoReset() {
    co_await engine::WaitSeconds(0.5);
    AdsManager::IsAdShowing = false;
}
