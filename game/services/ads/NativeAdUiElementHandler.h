#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/MobileAdsSdk.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

// A small native ad inside a layout: invisible (scale 0, width 0) until an ad has loaded, then at
// full scale and `targetWidth`. Each enabling starts a fresh load; an ad that arrives while the
// widget is disabled is held and shown at the next enabling.
class NativeAdUiElementHandler : public engine::Component {
public:
    engine::Ref<engine::Image> adIcon;
    engine::Ref<engine::Image> adImage;
    engine::Ref<engine::Image> adChoices;
    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Text> body;
    engine::Ref<engine::Text> callToAction;
    engine::Ref<engine::Text> advertiser;
    engine::Ref<engine::GameObject> callToActionButtonRoot;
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
    void Render(engine::sdk::NativeAd& ad);
    void SetShown(bool shown);
    void Release();
};
