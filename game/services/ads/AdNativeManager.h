#pragma once

#include "engine/sdk/MobileAdsSdk.h"
#include "game/foundation/SingletonGame.h"

#include <functional>
#include <memory>
#include <string>

// The one place that loads native ads of the mobile ads SDK, and the holder of the native ad
// unit ids (from the settings). Starts the SDK when it is created.
class AdNativeManager : public Quillon::SingletonGame<AdNativeManager> {
public:
    using NativeAdPtr = std::shared_ptr<engine::sdk::NativeAd>;
    using LoadedCallback = std::function<void(NativeAdPtr)>;

    AdNativeManager();

    std::string adUnitId_element;
    std::string adUnitId_high;
    std::string adUnitId_medium;
    std::string adUnitId_allPrice;
    std::string adUnitId_aoa_high;
    std::string adUnitId_aoa_medium;
    std::string adUnitId_aoa_allPrice;

    void OnWake() override;

    // One native load with its own loader, so loads of different units run side by side. The
    // loader outlives this component: it is held until it answers (and, when `onOpen` is given,
    // for as long as the loaded ad lives), so a load started in one scene still answers a
    // requester that lives on. Callbacks run on the main thread, never inside this call.
    void LoadAd(const std::string& adUnitId, LoadedCallback onSuccess, std::function<void()> onFailed,
                std::function<void()> onOpen = {});
    void LoadUiElementNativeAd(LoadedCallback onSuccess, std::function<void()> onFailed);
    void LoadFullScreenNativeAd(const std::string& adUnitId, LoadedCallback onSuccess, std::function<void()> onFailed,
                                std::function<void()> onOpen = {});
    void LoadAppOpenNativeAd(const std::string& adUnitId, LoadedCallback onSuccess, std::function<void()> onFailed,
                             std::function<void()> onOpen = {});

    // How log lines name a unit: the field that holds it, never the id itself.
    std::string UnitLabel(const std::string& adUnitId) const;

private:
    engine::sdk::Subscription initialized_;
};
