#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "game/services/ads/NativeAdAssetWidgets.h"

#include <memory>

// A small native ad inside a layout: invisible (scale 0, width 0) until an ad has loaded, then at
// full scale and `targetWidth`. Each enabling starts a fresh load; an ad that arrives while the
// widget is disabled is held and shown at the next enabling.
class NativeAdUiElementHandler : public engine::Component, public NativeAdAssetWidgets {
public:
    // adIcon, adImage, adChoices, headline, body, callToAction, advertiser and
    // callToActionButtonRoot come from NativeAdAssetWidgets.
    float targetWidth = 800.0f;
    std::shared_ptr<engine::sdk::NativeAd> currentAd;
    bool isLoading = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLoaded(std::shared_ptr<engine::sdk::NativeAd> ad);
    void OnFailed();
    void ShowHeldAd();
    void SetShown(bool shown);
    void Release();
};
