#pragma once

#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/SimulationBase.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine::sdk {

// The ad mediation SDK, simulated. Ads are scripted per unit (AdUnitScript): fill, load delay,
// display, reward, revenue, worker-thread reports, pausing. A shown interstitial or rewarded ad
// becomes a card on the shared screen; it is closed by the frontend's close button once its
// countdown ends, or by itself in headless runs.
//
// Loads need the SDK initialised and are ignored while one is in flight or an ad is ready;
// showing takes the ready ad at once. A rewarded card grants its reward when its countdown
// ends, after its close, or never, as scripted.
class SimulatedAdMediation final : public AdMediationSdk, public SimulationBase {
public:
    using Script = AdSdkStartScript;

    explicit SimulatedAdMediation(SimulationContext& context) : SimulationBase(context) {}

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;

    void LoadInterstitial(const std::string& adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(AdFormat::Interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}, const std::string& customData = {}) override {
        Show(AdFormat::Interstitial, adUnitId, placement, customData);
    }
    void LoadRewarded(const std::string& adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedReady(const std::string& adUnitId) const override { return IsReady(AdFormat::Rewarded, adUnitId); }
    void ShowRewarded(const std::string& adUnitId, const std::string& placement = {}, const std::string& customData = {}) override {
        Show(AdFormat::Rewarded, adUnitId, placement, customData);
    }

    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, glm::vec4 color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void SetBannerPosition(const std::string& adUnitId, AdViewPosition position) override;
    void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;

    // Scripting and inspection.
    Script& script() { return script_; }
    AdUnitScripts& units() { return units_; }
    AdUnitScript& unit(const std::string& adUnitId) { return units_[adUnitId]; }
    bool isInitialized() const { return initialized_; }
    const std::string& sdkKey() const { return sdkKey_; }
    bool IsViewVisible(AdFormat format, const std::string& adUnitId) const;

private:
    enum class LoadState { Idle, Loading, Ready };
    struct View {
        bool created = false;
        bool visible = false;
        bool loaded = false;
        bool paid = false;
        AdViewPosition position = AdViewPosition::BottomCenter;
        glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
        AdInfo info;
    };
    using Key = std::pair<AdFormat, std::string>;
    using KeyView = std::pair<AdFormat, std::string_view>;
    // Looks keys up by a view of the unit's id, so a query (polled every few frames by the
    // game) copies no string.
    struct KeyLess {
        using is_transparent = void;
        static KeyView AsView(const Key& k) { return {k.first, k.second}; }
        static KeyView AsView(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const { return AsView(a) < AsView(b); }
    };

    FullScreenAdEvents& FullScreenEvents(AdFormat format);
    AdViewEvents& ViewEvents(AdFormat format);
    AdInfo InfoFor(AdFormat format, const std::string& adUnitId, const AdUnitScript& script,
                   const std::string& placement = {}) const;

    void Load(AdFormat format, const std::string& adUnitId);
    void FinishLoad(AdFormat format, const std::string& adUnitId, const AdUnitScript& script);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement, const std::string& customData);
    void Display(AdFormat format, const AdInfo& info, const AdUnitScript& script);
    void DeliverDisplayFailed(AdFormat format, const AdInfo& info, const AdError& error, bool fromWorker);
    void DeliverReward(const AdInfo& info, const AdUnitScript& script);

    void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position);
    void FinishViewLoad(AdFormat format, const std::string& adUnitId, const AdUnitScript& script);
    void SetViewVisible(AdFormat format, const std::string& adUnitId, bool visible);
    void PayView(AdFormat format, const std::string& adUnitId);
    void RefreshBox(AdFormat format, const std::string& adUnitId);

    Script script_;
    AdUnitScripts units_;
    std::string sdkKey_;
    bool initialized_ = false;
    std::map<Key, LoadState, KeyLess> fullScreen_;
    std::map<Key, View, KeyLess> views_;
};

} // namespace engine::sdk
