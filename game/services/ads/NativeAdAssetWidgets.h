#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/sdk/MobileAdsSdk.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The widgets that show a native ad's assets, shared by the full-screen card and the in-layout
// ad. Rendering fills each widget that exists and registers it with the ad, so that the network
// counts impressions and clicks on it; missing widgets are skipped one by one.
struct NativeAdAssetWidgets {
    enum class Labels { Untouched, ShownWhenNotEmpty };

    engine::Ref<engine::Image> adIcon;
    engine::Ref<engine::Image> adImage;  // the ad's first main image
    engine::Ref<engine::Image> adChoices;
    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Text> body;
    engine::Ref<engine::Text> callToAction;
    engine::Ref<engine::Text> advertiser;
    engine::Ref<engine::GameObject> callToActionButtonRoot;  // registered as the call to action

    void RenderAssets(engine::sdk::NativeAd& ad, Labels labels) const;
};
