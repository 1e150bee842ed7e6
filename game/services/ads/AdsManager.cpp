/*
 * Requests ads from the mediation SDK and turns its reports into game callbacks, analytics and
 * attribution events. Enabling subscribes first and then initialises the SDK; the initialised
 * report starts the loads, the interstitial polling and the banner. A show request stores its id
 * and callbacks in members, and the SDK's later reports read them from there, so a newer request
 * replaces what an older one stored. When no ad is ready, a named repeating check keeps asking for
 * one. The SDK is looked up at each use and may be absent.
 */
#include "game/services/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "game/services/SdkAccess.h"
#include "game/foundation/DebugScreen.h"
#include "game/services/ServicesDebug.h"
#include "game/services/ServicesSettings.h"
#include "game/services/ads/AdsCapping.h"
#include "game/services/analytics/GameAnalytic.h"

#include <exception>
#include <utility>

using engine::sdk::AdError;
using engine::sdk::AdInfo;
using engine::sdk::AdViewPosition;

namespace {

// Seconds. The first two are the delay and period with which InitInter starts the interstitial
// check; kReloadCheckPeriod takes the place of both once a check finds no ad.
constexpr double kFirstInterCheck = 0.0;
constexpr double kInterCheckPeriod = 10.0;
constexpr double kReloadCheckPeriod = 6.0;

// Sends one attribution event, or nothing when there is no attribution SDK. A std::exception from
// the SDK is logged and goes no further, so the game callbacks that follow in the same handler
// still run.
void SendAttribution(const std::string& name) {
    engine::sdk::SdkServices* sdks = CurrentSdks();
    engine::sdk::AttributionSdk* attribution = sdks ? sdks->attribution : nullptr;
    if (!attribution) return;
    try {
        attribution->SendEvent(name, {{"af_currency", "USD"}});
    } catch (const std::exception& e) {
        engine::Log::Error("attribution event " + name + " failed: " + e.what());
    }
}

} // namespace

// The unit ids are read from the settings once, at construction, so they are in place before
// OnEnabled can lead to a load.
AdsManager::AdsManager()
    : AdRewardId(ServicesSettings::AdUnit("rewarded")), AdInterId(ServicesSettings::AdUnit("interstitial")),
      AdBannerId(ServicesSettings::AdUnit("banner")), AdMRecId(ServicesSettings::AdUnit("mediumRectangle")) {}

// Null stands both for missing services and for services without a mediation SDK, so a caller
// tests the result unless it has just seen an ad ready.
engine::sdk::AdMediationSdk* AdsManager::Sdk() const {
    engine::sdk::SdkServices* sdks = CurrentSdks();
    return sdks ? sdks->mediation : nullptr;
}

// ---------------------------------------------------------------- start-up

void AdsManager::OnEnabled() {
    MonoBase::OnEnabled();
    // Set before enabling, IsOff leaves the facade without subscriptions and the SDK without a
    // start from here. The show methods do not test it.
    if (IsOff) return;
    engine::sdk::AdMediationSdk* sdk = Sdk();
    if (!sdk) return;
    // The subscriptions and the key come before Initialize, so an initialised report raised during
    // that call is already heard.
    Subscribe(*sdk);
    initialized_ = sdk->initialized.Subscribe([this] { OnSdkInitialized(); });
    sdk->SetSdkKey(ServicesSettings::MediationSdkKey());
    sdk->Initialize();
}

void AdsManager::OnDisabled() {
    MonoBase::OnDisabled();
    Withdraw();
}

// The SDK's reports are heard from the moment the facade is enabled: an ad that an earlier
// scene's facade loaded can be shown here before the SDK reports initialised again, and its
// display, close and reward must reach this facade. One set per enabling, so a reward is
// granted once however often the facade was enabled; withdrawn on disable.
void AdsManager::Subscribe(engine::sdk::AdMediationSdk& sdk) {
    // Handlers that capture this must not be called once the facade is disabled, so every
    // subscription made here goes into handlers_, which Withdraw clears.
    auto& rewarded = sdk.rewardedEvents;
    handlers_.push_back(rewarded.loaded.Subscribe([](const std::string&, const AdInfo&) { AfRewardApiCalled(); }));
    handlers_.push_back(rewarded.loadFailed.Subscribe([this](const std::string&, const AdError&) {
        ReportReward(AdsStatusShowType::Failed);
        CheckLoadReward();
    }));
    handlers_.push_back(rewarded.displayed.Subscribe([this](const std::string&, const AdInfo&) { OnRewardedDisplayed(); }));
    handlers_.push_back(rewarded.hidden.Subscribe([this](const std::string&, const AdInfo&) { OnRewardedHidden(); }));
    handlers_.push_back(rewarded.displayFailed.Subscribe(
        [this](const std::string&, const AdError&, const AdInfo&) { OnRewardedDisplayFailed(); }));
    handlers_.push_back(rewarded.rewardReceived.Subscribe(
        [this](const std::string&, const engine::sdk::Reward&, const AdInfo&) { OnRewardReceived(); }));

    auto& inter = sdk.interstitialEvents;
    handlers_.push_back(inter.loaded.Subscribe([](const std::string&, const AdInfo&) { AfInterApiCalled(); }));
    handlers_.push_back(inter.loadFailed.Subscribe([this](const std::string&, const AdError&) { OnInterLoadFailed(); }));
    handlers_.push_back(inter.displayed.Subscribe([this](const std::string&, const AdInfo&) { OnInterDisplayed(); }));
    handlers_.push_back(inter.hidden.Subscribe([this](const std::string&, const AdInfo&) { OnInterHidden(); }));
    handlers_.push_back(inter.displayFailed.Subscribe(
        [this](const std::string&, const AdError&, const AdInfo&) { OnInterDisplayFailed(); }));

    handlers_.push_back(sdk.bannerEvents.loaded.Subscribe(
        [](const std::string&, const AdInfo&) { engine::Log::Info("Banner ad loaded"); }));
    handlers_.push_back(sdk.bannerEvents.clicked.Subscribe(
        [](const std::string&, const AdInfo&) { engine::Log::Info("Banner ad clicked"); }));
    InitAdRevenue();
}

// Every enabling asks the SDK to start again; the set-up runs at the first report of each.
void AdsManager::OnSdkInitialized() {
    // A repeated report within one enabling must not create the banner again or restart the loads.
    // Withdraw clears the flag, so the next enabling runs the set-up afresh.
    if (started_) return;
    started_ = true;
    InitVideoAds();
    InitInter();
    InitBanner();
    ShowBanner();
    InitializeMRecAds();
}

// Undoes what enabling and the set-up left running. The names must match those given to
// RestartReloadCheck and InitInter, or a check would go on in a disabled facade. The stored game
// callbacks stay in their members.
void AdsManager::Withdraw() {
    initialized_.Reset();
    handlers_.clear();
    started_ = false;
    CancelInvoke("CheckLoadInters");
    CancelInvoke("CheckLoadReward");
}

// Calls a local copy, because the callback may make a new request that replaces
// RewardCloseCallback, and a std::function must not be replaced while it runs. ReportInter does
// the same for OnShowAds. An empty callback is skipped.
void AdsManager::ReportReward(AdsStatusShowType status) const {
    if (AdsStatusCallback callback = RewardCloseCallback) callback(status);
}

void AdsManager::ReportInter(AdsStatusShowType status) const {
    if (AdsStatusCallback callback = OnShowAds) callback(status);
}

// ---------------------------------------------------------------- rewarded

// The rewarded reports are heard since the facade was enabled; one load at start-up.
void AdsManager::InitVideoAds() {
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->LoadRewarded(AdRewardId);
}

void AdsManager::OnRewardedDisplayed() {
    // Stays set when the ad closes; none of the handlers here clears it.
    IsAdShowing = true;
    ServicesDebug::Line("IsAdShowing: True", DebugScreen::white);
    GameAnalytic::RewardAds();
    AfRewardAdDisplayed();
    if (auto callback = AdsShowCallback) callback(true);
    ReportReward(AdsStatusShowType::Show);
}

// Close says that the ad has gone, not that a reward was earned; that comes separately through
// OnRewardReceived. The next ad is requested first, so its load is already asked for when the
// callbacks run.
void AdsManager::OnRewardedHidden() {
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->LoadRewarded(AdRewardId);
    if (auto callback = AdsShowCallback) callback(false);
    ReportReward(AdsStatusShowType::Close);
}

// AdsShowCallback is not told, since it hears true from a displayed report and this ad had none.
void AdsManager::OnRewardedDisplayFailed() {
    if (auto callback = RewardFailedCallback) callback(_id);
    ReportReward(AdsStatusShowType::Failed);
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->LoadRewarded(AdRewardId);
}

// For a rewarded ad the grant hangs on this report, not on the closing. _id is the latest
// request's: after ShowRewardVideo(3, ...) both the analytics and the callback receive 3, which is
// AdsRewardID::Reborn.
void AdsManager::OnRewardReceived() {
    GameAnalytic::WatchAds(_id);
    if (auto callback = RewardCallback) callback(_id);
}

bool AdsManager::IsVideoAvailable() const {
    engine::sdk::AdMediationSdk* sdk = Sdk();
    return sdk && sdk->IsRewardedReady(AdRewardId);
}

void AdsManager::ShowRewardVideo(int id, AdsRewardCallback success, AdsStatusCallback onClose) {
    // The id and callbacks are stored before the ready test, so a Failed status reaches this
    // request's onClose and not the previous one's. An empty onClose also replaces the old one,
    // unlike an empty success.
    _id = id;
    if (success) RewardCallback = std::move(success);
    RewardCloseCallback = std::move(onClose);
    if (!IsVideoAvailable()) {
        ReportReward(AdsStatusShowType::Failed);
        return;
    }
    // The ready test has just passed, which needs a non-null SDK, so the pointer is used unchecked
    // here and in the interstitial methods.
    Sdk()->ShowRewarded(AdRewardId);
    AfRewardAdEligible();
    ReportReward(AdsStatusShowType::Show);
}

// Does nothing while an ad is ready; otherwise it asks for a load now and puts the next check 6 s
// ahead. Each call without an ad moves that check: after failures at 0 s and 4 s it is due at 10
// s, not at 6 s.
void AdsManager::CheckLoadReward() {
    if (IsVideoAvailable()) return;
    RestartReloadCheck("CheckLoadReward", [this] { CheckLoadReward(); });
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->LoadRewarded(AdRewardId);
}

// A ready ad lets a running check go on at its period; otherwise the check restarts at 6 s and
// every 6 s after, beside the load its caller asks for.
void AdsManager::RestartReloadCheck(const std::string& name, std::function<void()> check) {
    // Cancelled first, so that one repeat runs under the name. This is also how the 10 s
    // interstitial check turns into a 6 s one.
    CancelInvoke(name);
    InvokeRepeating(name, kReloadCheckPeriod, kReloadCheckPeriod, std::move(check));
}

// ---------------------------------------------------------------- interstitial

// The interstitial reports are heard since the facade was enabled; the check starts at once and
// runs every 10 s until it first finds no ad.
void AdsManager::InitInter() {
    // A second call replaces the running check instead of adding another beside it.
    CancelInvoke("CheckLoadInters");
    InvokeRepeating("CheckLoadInters", kFirstInterCheck, kInterCheckPeriod, [this] { CheckLoadInters(); });
}

// The next load is asked for before the game hears Failed, so a callback that makes a new request
// at once finds the retry already arranged.
void AdsManager::OnInterLoadFailed() {
    CheckLoadInters();
    GameAnalytic::InterLoadError();
    ReportInter(AdsStatusShowType::Failed);
}

void AdsManager::OnInterDisplayed() {
    IsAdShowing = true;
    GameAnalytic::InterAds();
    // Asks for the next ad while this one is still on screen, provided the SDK no longer reports
    // one ready.
    CheckLoadInters();
    AfInterDisplayed();
    if (auto callback = AdsShowCallback) callback(true);
    ReportInter(AdsStatusShowType::Show);
}

void AdsManager::OnInterHidden() {
    // Subscribe listens for no reward report on interstitials, so the closing itself grants the
    // reward: when ShowInterReward made the request, the success callback gets its id here.
    if (_isInterReward) {
        if (auto callback = RewardCallback) callback(_id);
        GameAnalytic::InterRewardAds();
    } else {
        GameAnalytic::InterAds();
    }
    CheckLoadInters();
    if (auto callback = AdsShowCallback) callback(false);
    ReportInter(AdsStatusShowType::Close);
}

void AdsManager::OnInterDisplayFailed() {
    CheckLoadInters();
    GameAnalytic::InterShowError();
    ReportInter(AdsStatusShowType::Failed);
}

bool AdsManager::IsInterAvailable() const {
    engine::sdk::AdMediationSdk* sdk = Sdk();
    return sdk && sdk->IsInterstitialReady(AdInterId);
}

// The capping period starts with the request, not with the display.
void AdsManager::ShowInter(AdsStatusCallback onShowAds) {
    OnShowAds = std::move(onShowAds);
    // Cleared so that closing this ad grants nothing, even when the interstitial before it was a
    // rewarded one.
    _id = 0;
    _isInterReward = false;
    // The capping is tested before readiness. A capped request reports Failed and leaves the
    // loading alone, while a request that finds no ad reports Failed and also starts a load.
    if (!AdsCapping::IsCanShowInter) {
        ReportInter(AdsStatusShowType::Failed);
        return;
    }
    if (!IsInterAvailable()) {
        ReportInter(AdsStatusShowType::Failed);
        CheckLoadInters();
        return;
    }
    Sdk()->ShowInterstitial(AdInterId);
    AdsCapping::Instance()->Capping();
    AfInterEligible();
    ReportInter(AdsStatusShowType::Show);
}

void AdsManager::CheckLoadInters() {
    if (IsInterAvailable()) return;
    RestartReloadCheck("CheckLoadInters", [this] { CheckLoadInters(); });
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->LoadInterstitial(AdInterId);
}

// Marks the interstitial as a rewarded one, for OnInterHidden to read. It takes no status
// callback, so OnShowAds stays as it was and hears this ad's reports too. With no ad ready it
// returns without a status, and the capping is neither tested nor restarted.
void AdsManager::ShowInterReward(int id, AdsRewardCallback success) {
    _id = id;
    _isInterReward = true;
    if (success) RewardCallback = std::move(success);
    if (!IsInterAvailable()) return;
    Sdk()->ShowInterstitial(AdInterId);
    AfInterEligible();
}

// ---------------------------------------------------------------- banner and medium rectangle

void AdsManager::InitBanner() {
    engine::sdk::AdMediationSdk* sdk = Sdk();
    if (!sdk) return;
    // ShowBanner works on the banner created here, so OnSdkInitialized calls this method first.
    // The background colour has alpha 0, which makes it fully transparent.
    sdk->CreateBanner(AdBannerId, AdViewPosition::TopRight);
    sdk->SetBannerBackgroundColor(AdBannerId, glm::vec4(0.0f));
}

void AdsManager::ShowBanner() {
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->ShowBanner(AdBannerId);
}

// The banner is only ever hidden, never destroyed.
void AdsManager::DestroyBanner() {
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->HideBanner(AdBannerId);
}

void AdsManager::ChangeBannerPosition(AdViewPosition position) {
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->SetBannerPosition(AdBannerId, position);
}

void AdsManager::InitializeMRecAds() {
    engine::sdk::AdMediationSdk* sdk = Sdk();
    // Without a unit id no medium rectangle is created; the banner does not depend on it.
    if (!sdk || AdMRecId.empty()) return;
    sdk->CreateMRec(AdMRecId, AdViewPosition::CenterLeft);
}

// The banner and the medium rectangle take turns: this hides the banner, and HideMRect shows it
// again. DestroyMRect also hides the rectangle but leaves the banner as it is.
void AdsManager::ShowMRect() {
    DestroyBanner();
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->ShowMRec(AdMRecId);
}

void AdsManager::HideMRect() {
    ShowBanner();
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->HideMRec(AdMRecId);
}

void AdsManager::DestroyMRect() {
    if (engine::sdk::AdMediationSdk* sdk = Sdk()) sdk->HideMRec(AdMRecId);
}

// ---------------------------------------------------------------- revenue

// Part of the facade's subscriptions: the paid impressions of all four formats.
void AdsManager::InitAdRevenue() {
    // Each call adds four more subscriptions to handlers_. Subscribe already makes this call, so
    // another within the same enabling would record each paid impression twice.
    engine::sdk::AdMediationSdk* sdk = Sdk();
    if (!sdk) return;
    auto paid = [this](const std::string& adUnitId, const AdInfo& impression) { OnAdRevenuePaidEvent(adUnitId, impression); };
    handlers_.push_back(sdk->interstitialEvents.revenuePaid.Subscribe(paid));
    handlers_.push_back(sdk->rewardedEvents.revenuePaid.Subscribe(paid));
    handlers_.push_back(sdk->bannerEvents.revenuePaid.Subscribe(paid));
    handlers_.push_back(sdk->mrecEvents.revenuePaid.Subscribe(paid));
}

// Sends one paid impression to analytics, as two events with the same parameters, and then to
// attribution. Either SDK may be absent, and whatever the analytics part throws does not keep the
// attribution record from going out.
void AdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& impression) {
    engine::sdk::SdkServices* sdks = CurrentSdks();
    if (!sdks) return;
    const std::string format(engine::sdk::ToString(impression.format));
    if (engine::sdk::AnalyticsSdk* analytics = sdks->analytics) {
        try {
            const std::vector<engine::sdk::EventParameter> parameters{
                {"ad_platform", ServicesSettings::MediationPlatformName()},
                {"ad_source", impression.networkName},
                {"ad_unit_name", impression.adUnitId},
                {"ad_format", format},
                {"value", impression.revenue},
                {"currency", std::string("USD")},
            };
            analytics->LogEvent("ad_impression_abi", parameters);
            analytics->LogEvent("ad_impression", parameters);
        } catch (...) {
            // The impression events are best effort; the attribution record still goes.
        }
    }
    if (engine::sdk::AttributionSdk* attribution = sdks->attribution) {
        engine::sdk::AdRevenueRecord record{impression.networkName, ServicesSettings::AttributionMediationNetwork(), "USD",
                                            impression.revenue};
        engine::sdk::AttributionValues parameters{
            {"country", "USA"}, {"ad_unit", adUnitId}, {"ad_type", format}, {"placement", impression.placement}};
        try {
            attribution->LogAdRevenue(record, parameters);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("attribution ad revenue record failed: ") + e.what());
        }
    }
}

// ---------------------------------------------------------------- attribution events

void AdsManager::AfRewardAdEligible() { SendAttribution("af_rewarded_ad_eligible"); }
// Both api_called events are tied to the loaded reports, so they count ads that arrived, not loads
// that were requested. The eligible events follow a show request that found an ad ready.
void AdsManager::AfRewardApiCalled() { SendAttribution("af_rewarded_api_called"); }
void AdsManager::AfRewardAdDisplayed() { SendAttribution("af_rewarded_ad_displayed"); }
void AdsManager::AfInterEligible() { SendAttribution("af_inters_ad_eligible"); }
void AdsManager::AfInterApiCalled() { SendAttribution("af_inters_api_called"); }
void AdsManager::AfInterDisplayed() { SendAttribution("af_inters_displayed"); }
void AdsManager::AfInterBackFillDisplayed() { SendAttribution("af_bf_displayed"); }
