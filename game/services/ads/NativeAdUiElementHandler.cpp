#include "game/services/ads/NativeAdUiElementHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdNativeManager.h"

#include <utility>

using engine::sdk::NativeAsset;

void NativeAdUiElementHandler::OnEnable() {
    SetShown(false);
    if (currentAd) {
        ShowHeldAd();
        return;
    }
    if (!engine::Device::Current().IsOnline()) {
        OnFailed();
        return;
    }
    if (isLoading) return;
    isLoading = true;
    engine::Ref<NativeAdUiElementHandler> self(this);
    AdNativeManager* manager = AdNativeManager::Instance();
    manager->LoadAd(
        manager->adUnitId_element,
        [self](std::shared_ptr<engine::sdk::NativeAd> ad) {
            if (NativeAdUiElementHandler* widget = self.Get()) widget->OnLoaded(std::move(ad));
            else if (ad) ad->Destroy();
        },
        [self] {
            if (NativeAdUiElementHandler* widget = self.Get()) widget->OnFailed();
        });
    engine::Log::Info("Started loading small native ad...");
}

void NativeAdUiElementHandler::OnDisable() { Release(); }

void NativeAdUiElementHandler::OnDestroy() { Release(); }

void NativeAdUiElementHandler::Release() {
    if (currentAd) currentAd->Destroy();
    currentAd.reset();
    transform().SetLocalScale(glm::vec3(0.0f));
    isLoading = false;
}

void NativeAdUiElementHandler::OnFailed() {
    isLoading = false;
    transform().SetLocalScale(glm::vec3(0.0f));
}

void NativeAdUiElementHandler::OnLoaded(std::shared_ptr<engine::sdk::NativeAd> ad) {
    isLoading = false;
    if (currentAd && currentAd != ad) currentAd->Destroy();
    currentAd = std::move(ad);
    // Held while disabled, shown at the next enabling.
    if (isActiveAndEnabled()) ShowHeldAd();
}

void NativeAdUiElementHandler::ShowHeldAd() {
    if (!currentAd) return;
    Render(*currentAd);
    SetShown(true);
}

// Hidden: scale 0 and width 0; shown: scale 1 and the target width. The height stays.
void NativeAdUiElementHandler::SetShown(bool shown) {
    transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
    engine::RectTransform& rect = engine::RequireRectTransform(gameObject());
    rect.SetSizeDelta({shown ? targetWidth : 0.0f, rect.sizeDelta().y});
}

void NativeAdUiElementHandler::Render(engine::sdk::NativeAd& ad) {
    if (engine::Image* icon = adIcon.Get(); icon && ad.icon()) {
        icon->sprite = ad.icon()->name;
        icon->gameObject().SetActive(true);
        ad.Register(NativeAsset::Icon, icon->gameObject());
    }
    if (engine::Image* image = adImage.Get(); image && !ad.images().empty()) {
        image->sprite = ad.images().front().name;
        image->gameObject().SetActive(true);
        ad.RegisterImages({&image->gameObject()});
    }
    const std::pair<engine::Text*, NativeAsset> labels[] = {
        {headline.Get(), NativeAsset::Headline},
        {body.Get(), NativeAsset::Body},
        {callToAction.Get(), NativeAsset::CallToAction},
        {advertiser.Get(), NativeAsset::Advertiser},
    };
    for (const auto& [text, asset] : labels) {
        if (!text) continue;
        switch (asset) {
        case NativeAsset::Headline: text->text = ad.headline(); break;
        case NativeAsset::Body: text->text = ad.body(); break;
        case NativeAsset::CallToAction: text->text = ad.callToAction(); break;
        default: text->text = ad.advertiser(); break;
        }
        ad.Register(asset, text->gameObject());
    }
    if (engine::Image* choices = adChoices.Get(); choices && ad.adChoicesLogo()) {
        choices->sprite = ad.adChoicesLogo()->name;
        choices->gameObject().SetActive(true);
        ad.Register(NativeAsset::AdChoicesLogo, choices->gameObject());
    }
    if (engine::GameObject* button = callToActionButtonRoot.Get()) ad.Register(NativeAsset::CallToAction, *button);
}
