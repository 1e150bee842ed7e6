/*
 * Loads one native ad through AdNativeManager when the widget is enabled, then fills the asset
 * widgets and opens the layout slot. An ad already held skips the load, and an offline device ends
 * in the same hidden state as a failed load. The widget owns the ad in currentAd and destroys it
 * on disabling, on destruction or when another ad replaces it.
 */
#include "game/services/ads/NativeAdUiElementHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ads/AdNativeManager.h"

#include <utility>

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
    // Set before the request, so that a callback run inside LoadAd would not have its reset to
    // false overwritten.
    isLoading = true;
    // The answer may come after the widget is gone, so the callbacks hold a Ref and look it up
    // again; an ad left without a widget is destroyed there.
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
    // Both OnDisable and OnDestroy come here; the second pass finds no ad and destroys nothing
    // twice.
    if (currentAd) currentAd->Destroy();
    currentAd.reset();
    transform().SetLocalScale(glm::vec3(0.0f));
    // Clearing the flag does not cancel a request under way, so disabling and enabling again can
    // leave two requests running.
    isLoading = false;
}

void NativeAdUiElementHandler::OnFailed() {
    isLoading = false;
    transform().SetLocalScale(glm::vec3(0.0f));
}

void NativeAdUiElementHandler::OnLoaded(std::shared_ptr<engine::sdk::NativeAd> ad) {
    isLoading = false;
    // With two requests running, the later ad replaces the earlier one, which must be destroyed
    // first. The inequality keeps an ad delivered twice from being destroyed while still in use.
    if (currentAd && currentAd != ad) currentAd->Destroy();
    currentAd = std::move(ad);
    // Held while disabled, shown at the next enabling.
    if (isActiveAndEnabled()) ShowHeldAd();
}

void NativeAdUiElementHandler::ShowHeldAd() {
    // A load that delivered a null ad ends here, with the widget still hidden.
    if (!currentAd) return;
    RenderAssets(*currentAd, Labels::Untouched);
    SetShown(true);
}

// Hidden: scale 0 and width 0; shown: scale 1 and the target width. The height stays.
void NativeAdUiElementHandler::SetShown(bool shown) {
    transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
    engine::RectTransform& rect = engine::RequireRectTransform(gameObject());
    rect.SetSizeDelta({shown ? targetWidth : 0.0f, rect.sizeDelta().y});
}
