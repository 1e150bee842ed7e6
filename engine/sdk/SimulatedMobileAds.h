#pragma once

#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/SimulatedConsent.h"
#include "engine/sdk/SimulationBase.h"

#include <memory>
#include <vector>

namespace engine::sdk {

// The mobile ads SDK, simulated, with its consent module. Units are scripted like the mediation
// SDK's (AdUnitScript): fill, load delay, whether a loaded app-open or interstitial ad can show
// and displays, pausing, revenue, the native ad's content, worker-thread reports. A shown
// app-open or interstitial ad is a card on the shared screen and pays its revenue when it opens.
// Loads do not wait for initialisation.
class SimulatedMobileAds final : public MobileAdsSdk, public SimulationBase {
public:
    using Script = AdSdkStartScript;

    explicit SimulatedMobileAds(SimulationContext& context) : SimulationBase(context), consent_(context) {}

    Subscription Initialize(std::function<void()> done) override;
    Subscription LoadAppOpenAd(const std::string& adUnitId, AppOpenLoaded done) override;
    Subscription LoadInterstitialAd(const std::string& adUnitId, InterstitialLoaded done) override;
    std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;
    ConsentModule& consent() override { return consent_; }

    // Scripting and inspection.
    Script& script() { return script_; }
    AdUnitScripts& units() { return units_; }
    AdUnitScript& unit(const std::string& adUnitId) { return units_[adUnitId]; }
    SimulatedConsent& simulatedConsent() { return consent_; }
    bool isInitialized() const { return initialized_; }
    // Live (loaded, not destroyed) native ads.
    std::vector<std::shared_ptr<NativeAd>> LiveNativeAds() const;

    // The frontend's click on an object: when a live native ad registered it, its loader reports
    // `clicked` and `opening`. False when no live ad registered the object.
    bool ClickNativeAsset(const GameObject& object);

private:
    struct FullScreenFormat;
    class FullScreenAdImpl;
    class NativeAdImpl;
    class NativeAdLoaderImpl;

    Subscription LoadFullScreen(const FullScreenFormat& format, const std::string& adUnitId,
                                std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)> done);
    void ShowFullScreen(const std::shared_ptr<FullScreenAdImpl>& ad);
    void PresentFullScreen(const std::weak_ptr<FullScreenAdImpl>& ad, const AdUnitScript& script);
    void LoadNative(const std::shared_ptr<NativeAdLoaderImpl>& loader);

    Script script_;
    AdUnitScripts units_;
    SimulatedConsent consent_;
    bool initialized_ = false;
    int responses_ = 0;  // fills so far, for their response ids
    std::vector<std::weak_ptr<NativeAdImpl>> natives_;
};

} // namespace engine::sdk
