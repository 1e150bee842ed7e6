/*
 * Caches native ads in three tiers and shows the best one as a full-screen card. Enabling preloads
 * each tier that has a unit id, and a failure or a missing connection schedules a retry. Show and
 * ShowAppOpen go through the remote switch, the capping and the test for a card on screen; Render
 * then fills the widgets, starts the close-button countdown and stops game time. OnClickClose
 * reverses this and preloads again 2 s later. An ad belongs to its tier's slot until it moves to
 * _currentAd, and it is destroyed explicitly when dropped.
 */
#include "game/services/ads/NativeAdFullHandler.h"

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/DebugScreen.h"
#include "game/services/ServicesDebug.h"
#include "game/services/ads/AdNativeManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/remote/RemoteServicesExecute.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace {

// Best tier first. TakeBestCachedAd stops at the first slot that holds an ad, so this order
// decides which is shown: with High empty and the other two filled, Medium is taken.
constexpr NativeAdFullHandler::NativeAdTier kTiers[] = {NativeAdFullHandler::NativeAdTier::High,
                                                        NativeAdFullHandler::NativeAdTier::Medium,
                                                        NativeAdFullHandler::NativeAdTier::AllPrice};

const glm::vec4 kPreloadColour = ServicesDebug::Rgb(160, 32, 240);
const glm::vec4 kLoadedColour = ServicesDebug::Rgb(0, 255, 0);
const glm::vec4 kFailedColour = ServicesDebug::Rgb(255, 0, 0);
const glm::vec4 kCappingColour = ServicesDebug::Rgb(255, 235, 4);

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetWidgetActive(const engine::Ref<T>& widget, bool active) {
    if (T* w = widget.Get()) w->gameObject().SetActive(active);
}

// Null when there is no world or no facade in it, so callers test it before they touch the banner.
AdsManager* LiveFacade() {
    engine::World* world = engine::World::Current();
    return world ? world->FindFirst<AdsManager>() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- tiers

NativeAdFullHandler::NativeAdPtr& NativeAdFullHandler::Slot(NativeAdTier tier) {
    // Returns the tier's own member by reference, so callers fill and reset the slot through it.
    // AllPrice leaves the switch for the final return, as LoadingFlag does too.
    switch (tier) {
    case NativeAdTier::High: return _cachedAdHigh;
    case NativeAdTier::Medium: return _cachedAdMedium;
    case NativeAdTier::AllPrice: break;
    }
    return _cachedAdAllPrice;
}

bool& NativeAdFullHandler::LoadingFlag(NativeAdTier tier) {
    switch (tier) {
    case NativeAdTier::High: return _isLoadingHigh;
    case NativeAdTier::Medium: return _isLoadingMedium;
    case NativeAdTier::AllPrice: break;
    }
    return _isLoadingAllPrice;
}

NativeAdFullHandler::NativeAdPtr NativeAdFullHandler::GetCachedAd(NativeAdTier tier) const {
    // The cast lets a const method share Slot. The caller gets a copy of the pointer, and the ad
    // stays in its slot.
    return const_cast<NativeAdFullHandler*>(this)->Slot(tier);
}

bool NativeAdFullHandler::IsTierLoading(NativeAdTier tier) const {
    return const_cast<NativeAdFullHandler*>(this)->LoadingFlag(tier);
}

void NativeAdFullHandler::SetTierLoading(NativeAdTier tier, bool loading) { LoadingFlag(tier) = loading; }

// Has to name the same field that UnitIdFor reads, because Render logs this name in place of the
// id.
std::string NativeAdFullHandler::UnitFieldFor(NativeAdTier tier) const {
    switch (tier) {
    case NativeAdTier::High: return isAppOpen ? "adUnitId_aoa_high" : "adUnitId_high";
    case NativeAdTier::Medium: return isAppOpen ? "adUnitId_aoa_medium" : "adUnitId_medium";
    case NativeAdTier::AllPrice: break;
    }
    return isAppOpen ? "adUnitId_aoa_allPrice" : "adUnitId_allPrice";
}

// Read from the loader at each use, so a scene's ids are always the ones in force.
std::string NativeAdFullHandler::UnitIdFor(NativeAdTier tier) const {
    AdNativeManager* manager = AdNativeManager::Instance();
    switch (tier) {
    case NativeAdTier::High: return isAppOpen ? manager->adUnitId_aoa_high : manager->adUnitId_high;
    case NativeAdTier::Medium: return isAppOpen ? manager->adUnitId_aoa_medium : manager->adUnitId_medium;
    case NativeAdTier::AllPrice: break;
    }
    return isAppOpen ? manager->adUnitId_aoa_allPrice : manager->adUnitId_allPrice;
}

// An id that is empty or all white space fails, which switches its tier off. The character is
// taken as unsigned because std::isspace is undefined for negative values.
bool NativeAdFullHandler::IsValidAdUnitId(const std::string& adUnitId) {
    return std::any_of(adUnitId.begin(), adUnitId.end(), [](unsigned char c) { return !std::isspace(c); });
}

bool NativeAdFullHandler::AllUnitIdsBlank() const {
    return std::none_of(std::begin(kTiers), std::end(kTiers), [this](NativeAdTier t) { return IsValidAdUnitId(UnitIdFor(t)); });
}

void NativeAdFullHandler::DestroyNativeAd(const NativeAdPtr& ad) {
    if (ad) ad->Destroy();
}

// Unscaled time, so the capping goes on counting while a card holds the time scale at 0.
double NativeAdFullHandler::RealtimeNow() const { return engine::SecondsFromTicks(world().time().unscaledTime); }

// ---------------------------------------------------------------- lifecycle

void NativeAdFullHandler::OnEnable() { PreLoadAd(); }

void NativeAdFullHandler::OnDisable() {
    // Read before ReleaseAds, which empties _currentAd.
    const bool cardOnScreen = static_cast<bool>(_currentAd);
    ReleaseAds();
    // Only a card of this handler stopped game time; anything else that did keeps it stopped.
    if (cardOnScreen) world().SetTimeScale(1.0);
    ClearWidgets();
}

// After an earlier OnDisable there is no current ad left, so the time scale is not touched a
// second time.
void NativeAdFullHandler::OnDestroy() {
    const bool cardOnScreen = static_cast<bool>(_currentAd);
    ReleaseAds();
    if (cardOnScreen) world().SetTimeScale(1.0);
}

// The card on screen goes without its closed callback; the cached ads and the loads in flight
// are forgotten.
void NativeAdFullHandler::ReleaseAds() {
    StopCountdown();
    CancelRetry();
    DestroyNativeAd(_currentAd);
    _currentAd.reset();
    _onAdClosed = nullptr;
    for (NativeAdTier tier : kTiers) {
        DestroyNativeAd(Slot(tier));
        Slot(tier).reset();
        LoadingFlag(tier) = false;
    }
    _isNativeAdOpening = false;
}

// ---------------------------------------------------------------- loading

void NativeAdFullHandler::PreLoadAd() {
    ServicesDebug::Line("Bắt đầu khởi tạo Native Ad Full...", kPreloadColour);
    // Without a usable id no retry could load anything, so a pending one is dropped as well.
    if (AllUnitIdsBlank()) {
        CancelRetry();
        return;
    }
    if (!engine::Device::Current().IsOnline()) {
        // Nothing is requested while offline; the retry comes back to this method and tests the
        // connection again.
        ScheduleRetry();
        return;
    }
    for (NativeAdTier tier : kTiers) TryLoadTier(tier);
}

void NativeAdFullHandler::TryLoadTier(NativeAdTier tier) {
    const std::string adUnitId = UnitIdFor(tier);
    if (!IsValidAdUnitId(adUnitId)) return;
    // A filled slot or a running load makes this a no-op, so PreLoadAd can go over all the tiers
    // whenever it is called.
    if (Slot(tier) || LoadingFlag(tier)) return;
    // Set before LoadAd: if a callback ran within that call, it would clear the flag, and setting
    // it afterwards would leave the tier marked as loading.
    LoadingFlag(tier) = true;
    // The callbacks can come after the handler has gone, so they hold a Ref and look it up on
    // arrival. An ad that then finds no handler is destroyed there, as nothing else would own it.
    engine::Ref<NativeAdFullHandler> self(this);
    AdNativeManager::Instance()->LoadAd(
        adUnitId,
        [self, tier](NativeAdPtr ad) {
            if (NativeAdFullHandler* handler = self.Get()) handler->OnTierLoaded(tier, std::move(ad));
            else DestroyNativeAd(ad);
        },
        [self, tier] {
            if (NativeAdFullHandler* handler = self.Get()) handler->OnTierFailed(tier);
        },
        [self] {
            if (NativeAdFullHandler* handler = self.Get()) handler->_isNativeAdOpening = true;
        });
}

void NativeAdFullHandler::OnTierLoaded(NativeAdTier tier, NativeAdPtr ad) {
    ServicesDebug::Line(isAppOpen ? "Tải app open ad thành công." : "Tải full screen ad thành công.", kLoadedColour);
    LoadingFlag(tier) = false;
    NativeAdPtr& slot = Slot(tier);
    // The slot can be full when a load begun before a disable reports after the next enabling has
    // started its own. The older ad is destroyed before its pointer is overwritten; the comparison
    // spares an ad that is delivered twice.
    if (slot && slot != ad) DestroyNativeAd(slot);
    slot = std::move(ad);
}

void NativeAdFullHandler::OnTierFailed(NativeAdTier tier) {
    ServicesDebug::Line(isAppOpen ? "Tải app open ad thất bại." : "Tải full screen ad thất bại.", kFailedColour);
    // Cleared so that the retry's preload asks for this tier again; it passes over tiers that are
    // cached or still loading.
    LoadingFlag(tier) = false;
    ScheduleRetry();
}

// One retry at most is pending, so failures of several tiers within one wait lead to one preload.
void NativeAdFullHandler::ScheduleRetry() {
    // An inactive handler needs no retry, since OnEnable preloads anyway.
    if (AllUnitIdsBlank() || _retryPending || !isActiveAndEnabled()) return;
    _retryPending = true;
    StartRoutine("RetryLoad", RetryRoutine(retryLoadDelay));
}

void NativeAdFullHandler::CancelRetry() {
    _retryPending = false;
    StopRoutine("RetryLoad");
}

engine::Routine NativeAdFullHandler::RetryRoutine(float seconds) {
    // Waits at least 1 s, so a retryLoadDelay of 0 cannot turn repeated failures into a tight
    // loop. Real time lets the retry run while a card holds game time stopped.
    co_await engine::WaitRealSeconds(std::max(seconds, 1.0f));
    _retryPending = false;  // forgotten before the preload, which may schedule the next retry
    PreLoadAd();
}

// ---------------------------------------------------------------- showing

void NativeAdFullHandler::Show(std::function<void()> onAdLoadFailed, std::function<void()> onAdClosed) {
    // Activated before the checks, so the end card is up even when TryShow refuses. OnClickClose
    // leaves it up too; CloseEndCard is what hides it.
    SetObjectActive(endCard.Get(), true);
    TryShow(showAdCappingTime, _lastShowTime, "Show", std::move(onAdLoadFailed), std::move(onAdClosed));
}

void NativeAdFullHandler::ShowAppOpen(std::function<void()> onAdLoadFailed, std::function<void()> onAdClosed) {
    TryShow(showAdCappingTimeAoA, _lastShowTimeAoA, "ShowAppOpen", std::move(onAdLoadFailed), std::move(onAdClosed));
}

// lastShowTime refers to the caller's own member, so Show and ShowAppOpen are capped separately. A
// refused request calls onAdLoadFailed at once and drops onAdClosed; an accepted one keeps
// onAdClosed for OnClickClose.
void NativeAdFullHandler::TryShow(float cappingSeconds, double& lastShowTime, const std::string& source,
                                  std::function<void()> onAdLoadFailed, std::function<void()> onAdClosed) {
    if (RemoteServicesExecute::RemoteData.show_on_close_inter == 0 || !CappingAllows(cappingSeconds, lastShowTime, source) ||
        _currentAd) {
        if (onAdLoadFailed) onAdLoadFailed();
        return;
    }
    NativeAdPtr ad = TakeBestCachedAd();
    if (!ad) {
        if (onAdLoadFailed) onAdLoadFailed();
        ScheduleRetry();
        return;
    }
    _onAdClosed = std::move(onAdClosed);
    Render(std::move(ad));
    // The capping runs from the moment the card appears, not from its closing.
    lastShowTime = RealtimeNow();
}

// A capping of 0 or less, or a negative last show time, lets the request pass. With 30 s of
// capping and a show at 100 s, a request at 112.5 s is refused with ceil(17.5) = 18 s left in the
// log, and one at 130 s passes.
bool NativeAdFullHandler::CappingAllows(float cappingSeconds, double lastShowTime, const std::string& source) const {
    if (cappingSeconds <= 0.0f || lastShowTime < 0.0) return true;
    const double elapsed = RealtimeNow() - lastShowTime;
    if (elapsed >= cappingSeconds) return true;
    const auto left = static_cast<long long>(std::ceil(static_cast<double>(cappingSeconds) - elapsed));
    ServicesDebug::Line(source + " bị chặn bởi capping, còn " + std::to_string(left) + " giây.", kCappingColour);
    return false;
}

// An ad taken for display leaves its slot at once, so it is never shown twice.
NativeAdFullHandler::NativeAdPtr NativeAdFullHandler::TakeBestCachedAd() {
    for (NativeAdTier tier : kTiers) {
        const std::string adUnitId = UnitIdFor(tier);
        // A tier whose id has become blank is passed over even if its slot still holds an ad.
        if (!IsValidAdUnitId(adUnitId) || !Slot(tier)) continue;
        adUnitIdCached = adUnitId;
        shownUnitField_ = UnitFieldFor(tier);
        return std::exchange(Slot(tier), nullptr);
    }
    return nullptr;
}

void NativeAdFullHandler::Render(NativeAdPtr ad) {
    // Ids are never logged: the line names the tier's field.
    ServicesDebug::Line("---> Đang show adUnitId: " + shownUnitField_, DebugScreen::white);
    _isNativeAdOpening = true;
    DestroyNativeAd(_currentAd);
    // Has to come before BeginCountdown, because it hides the close button and the countdown that
    // BeginCountdown sets up.
    ClearWidgets();
    // Set before the countdown starts, since CloseButtonRoutine stops counting when it finds no
    // current ad.
    _currentAd = std::move(ad);

    if (AdsManager* facade = LiveFacade()) facade->DestroyBanner();
    SetObjectActive(loadingObject.Get(), false);
    SetObjectActive(endCard.Get(), true);
    BeginCountdown();

    // ClearWidgets has just switched the labels off, so this mode is needed to switch the filled
    // ones on again; Untouched would leave them hidden.
    RenderAssets(*_currentAd, Labels::ShownWhenNotEmpty);
    SetObjectActive(adContentRoot.Get(), true);
    // Game time stands still until OnClickClose or a disable restores it, so whatever must run
    // under the card waits in real seconds.
    world().SetTimeScale(0.0);
}

void NativeAdFullHandler::CloseEndCard() { SetObjectActive(endCard.Get(), false); }

void NativeAdFullHandler::OnClickClose() {
    world().SetTimeScale(1.0);
    _isNativeAdOpening = false;
    StopCountdown();
    SetObjectActive(loadingObject.Get(), false);
    SetObjectActive(adContentRoot.Get(), false);
    SetObjectActive(buttonClose.Get(), false);
    if (AdsManager* facade = LiveFacade()) facade->ShowBanner();
    DestroyNativeAd(_currentAd);
    _currentAd.reset();
    ClearWidgets();
    // Moved out before the call, so the callback can request another card and store a new
    // _onAdClosed that is not wiped afterwards. _currentAd is already empty by now, so that
    // request is not refused as a second card.
    if (std::function<void()> closed = std::exchange(_onAdClosed, nullptr)) closed();
    StartRoutine(PreloadAfterCloseRoutine());
}

engine::Routine NativeAdFullHandler::PreloadAfterCloseRoutine() {
    // Game seconds: if the closed callback puts up another card, this wait stands still until game
    // time runs again.
    co_await engine::WaitSeconds(2.0);
    PreLoadAd();
}

void NativeAdFullHandler::ApplyRemoteConfig(int timeInter, int timeAoa, int timeCountdown) {
    // A value of 0 lifts the capping or shows the close button at once. A countdown already
    // running keeps the delay it was started with.
    showAdCappingTime = static_cast<float>(timeInter);
    showAdCappingTimeAoA = static_cast<float>(timeAoa);
    closeButtonDelay = static_cast<float>(timeCountdown);
}

// ---------------------------------------------------------------- close-button countdown

void NativeAdFullHandler::BeginCountdown() {
    // Ends the previous card's countdown, so that two do not write to the same labels.
    StopCountdown();
    if (closeButtonDelay <= 0.0f) {
        SetObjectActive(buttonClose.Get(), true);
        return;
    }
    SetObjectActive(buttonClose.Get(), false);
    SetCountdownVisible(true);
    SetCountdownText(std::ceil(closeButtonDelay));
    StartRoutine("CloseButtonCountdown", CloseButtonRoutine(closeButtonDelay));
}

// Counts real time, so it runs while the card holds game time stopped.
engine::Routine NativeAdFullHandler::CloseButtonRoutine(float seconds) {
    // Steps of at most 1 s, with the label rounded up. For 2.5 s it shows 3, 2 and 1 while 2.5,
    // 1.5 and 0.5 s remain, waits 1, 1 and 0.5 s, and then brings up the close button.
    double remaining = seconds;
    while (_currentAd && remaining > 0.0) {
        SetCountdownText(std::ceil(remaining));
        const double wait = std::min(remaining, 1.0);
        co_await engine::WaitRealSeconds(wait);
        remaining -= wait;
    }
    SetCountdownVisible(false);
    // A card that has gone during the last wait gets no close button.
    if (_currentAd) SetObjectActive(buttonClose.Get(), true);
}

// A stopped routine does not reach the line that hides the countdown, so it is hidden here.
void NativeAdFullHandler::StopCountdown() {
    StopRoutine("CloseButtonCountdown");
    SetCountdownVisible(false);
}

void NativeAdFullHandler::SetCountdownVisible(bool visible) {
    SetObjectActive(timeCountdown.Get(), visible);
    SetWidgetActive(txtCountdown, visible);
    SetWidgetActive(txtCountdownLegacy, visible);
}

void NativeAdFullHandler::SetCountdownText(double seconds) {
    const std::string text = std::to_string(static_cast<long long>(std::max(seconds, 0.0)));
    if (engine::Text* label = txtCountdown.Get()) label->text = text;
    if (engine::Text* label = txtCountdownLegacy.Get()) label->text = text;
}

// Empties and hides the asset widgets, so an ad that lacks an asset does not appear with the
// previous ad's. RenderAssets switches on again what the new ad fills.
void NativeAdFullHandler::ClearWidgets() {
    for (engine::Image* image : {adIcon.Get(), adImage.Get(), adChoices.Get()}) {
        if (!image) continue;
        image->sprite.clear();
        image->gameObject().SetActive(false);
    }
    for (engine::Text* text : {headline.Get(), body.Get(), callToAction.Get(), advertiser.Get()}) {
        if (!text) continue;
        text->text.clear();
        text->gameObject().SetActive(false);
    }
    SetObjectActive(buttonClose.Get(), false);
    SetCountdownVisible(false);
}
