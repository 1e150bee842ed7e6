/*
 * Copies a loaded native ad's assets into the widgets and registers each widget's object with the
 * ad. An image the ad lacks leaves its widget as it was, so a caller that reuses the widgets has
 * to clear them first. Texts are written even when empty, and the Labels mode decides whether
 * their objects are switched as well.
 */
#include "game/services/ads/NativeAdAssetWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

using engine::sdk::NativeAsset;

namespace {
void ShowImage(engine::Image& widget, const std::string& texture) {
    widget.sprite = texture;
    widget.gameObject().SetActive(true);
}
} // namespace

void NativeAdAssetWidgets::RenderAssets(engine::sdk::NativeAd& ad, Labels labels) const {
    if (engine::Image* icon = adIcon.Get(); icon && ad.icon()) {
        ShowImage(*icon, ad.icon()->name);
        ad.Register(NativeAsset::Icon, icon->gameObject());
    }
    if (engine::Image* image = adImage.Get(); image && !ad.images().empty()) {
        ShowImage(*image, ad.images().front().name);
        ad.RegisterImages({&image->gameObject()});
    }
    const std::pair<engine::Text*, NativeAsset> texts[] = {
        {headline.Get(), NativeAsset::Headline},
        {body.Get(), NativeAsset::Body},
        {callToAction.Get(), NativeAsset::CallToAction},
        {advertiser.Get(), NativeAsset::Advertiser},
    };
    for (const auto& [label, asset] : texts) {
        if (!label) continue;
        switch (asset) {
        case NativeAsset::Headline: label->text = ad.headline(); break;
        case NativeAsset::Body: label->text = ad.body(); break;
        case NativeAsset::CallToAction: label->text = ad.callToAction(); break;
        // Stands for Advertiser, the one asset left in the table above.
        default: label->text = ad.advertiser(); break;
        }
        if (labels == Labels::ShownWhenNotEmpty) label->gameObject().SetActive(!label->text.empty());
        // An empty label is registered too, even if it has just been hidden.
        ad.Register(asset, label->gameObject());
    }
    if (engine::Image* choices = adChoices.Get(); choices && ad.adChoicesLogo()) {
        ShowImage(*choices, ad.adChoicesLogo()->name);
        ad.Register(NativeAsset::AdChoicesLogo, choices->gameObject());
    }
    // Uses the same asset as the callToAction text, so the ad is given both objects when both
    // exist.
    if (engine::GameObject* button = callToActionButtonRoot.Get()) ad.Register(NativeAsset::CallToAction, *button);
}
