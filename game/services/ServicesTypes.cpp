/*
 * Registers the service components under string names, with the fields that content may set and
 * the methods that can be called by name. Each component has its own chain of calls on a builder:
 * Field binds a data member and Operation binds a method. The two native-ad handlers also pass
 * their builders through a shared helper, which adds the widget fields they have in common.
 */
#include "game/services/ServicesTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdNativeManager.h"
#include "game/services/ads/AdsAppOpenAds.h"
#include "game/services/ads/AdsBackFill.h"
#include "game/services/ads/AdsBackFillNetwork.h"
#include "game/services/ads/AdsCapping.h"
#include "game/services/ads/AdsFadeIn.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdsNativeExecute.h"
#include "game/services/ads/AdsNativeSwitchApp.h"
#include "game/services/ads/AdsShow.h"
#include "game/services/ads/NativeAdFullHandler.h"
#include "game/services/ads/NativeAdFullManager.h"
#include "game/services/ads/NativeAdUiElementHandler.h"
#include "game/services/analytics/AttributionManager.h"
#include "game/services/consent/AdsConsent.h"
#include "game/services/remote/RemoteServicesExecute.h"

namespace {
// Works for a class that has all eight members under exactly these names; a class lacking one
// fails to compile here. A widget added to this list must therefore be added to both handler
// classes.
template <class T>
engine::TypeBuilder<T>& AssetWidgetFields(engine::TypeBuilder<T>& type) {
    // Returns the builder it was given, so the caller can go on chaining fields of its own type
    // after the shared ones.
    return type.Field("adIcon", &T::adIcon)
        .Field("adImage", &T::adImage)
        .Field("adChoices", &T::adChoices)
        .Field("headline", &T::headline)
        .Field("body", &T::body)
        .Field("callToAction", &T::callToAction)
        .Field("advertiser", &T::advertiser)
        .Field("callToActionButtonRoot", &T::callToActionButtonRoot);
}
} // namespace

// Unit ids, keys, capping seconds and the remote bounds are not authored here: they come from
// content/settings.json.
void RegisterServicesTypes() {
    using engine::RegisterComponent;

    // The strings are the names that content uses. A C++ member can be renamed by changing only
    // the pointer, but a changed string no longer matches content already written with the old
    // one.
    RegisterComponent<AdsManager>("AdsManager")
        .Field("IsOff", &AdsManager::IsOff)
        .Operation("ShowBanner", &AdsManager::ShowBanner)
        .Operation("DestroyBanner", &AdsManager::DestroyBanner)
        .Operation("ShowMRect", &AdsManager::ShowMRect)
        .Operation("HideMRect", &AdsManager::HideMRect)
        .Operation("DestroyMRect", &AdsManager::DestroyMRect)
        .Operation("CheckLoadInters", &AdsManager::CheckLoadInters)
        .Operation("CheckLoadReward", &AdsManager::CheckLoadReward);
    RegisterComponent<AdsCapping>("AdsCapping")
        .Field("IsIgnore", &AdsCapping::IsIgnore)
        .Field("IsRemote", &AdsCapping::IsRemote)
        .Operation("Capping", &AdsCapping::Capping)
        .Operation("ResetCapping", &AdsCapping::ResetCapping);
    RegisterComponent<AdsFadeIn>("AdsFadeIn").Field("Fade", &AdsFadeIn::Fade);
    // The cast picks the overload of ShowSwitchOpenAds that takes no arguments; a bare pointer to
    // an overloaded method gives the template no single type to deduce.
    RegisterComponent<AdsAppOpenAds>("AdsAppOpenAds")
        .Operation("PreloadAd", &AdsAppOpenAds::PreloadAd)
        .Operation("ShowSwitchOpenAds", static_cast<void (AdsAppOpenAds::*)()>(&AdsAppOpenAds::ShowSwitchOpenAds))
        .Operation("FinishShowingAd", &AdsAppOpenAds::FinishShowingAd);
    RegisterComponent<RemoteServicesExecute>("RemoteServicesExecute")
        .Operation("FetchDataAsync", &RemoteServicesExecute::FetchDataAsync)
        .Operation("DisplayData", &RemoteServicesExecute::DisplayData);
    RegisterComponent<AdsConsent>("AdsConsent")
        .Field("IsDebug", &AdsConsent::IsDebug)
        .Operation("StartLoadConsent", &AdsConsent::StartLoadConsent);
    // Only the app id is a field here; the attribution key is read through
    // ServicesSettings::AttributionKey.
    RegisterComponent<AttributionManager>("AttributionManager").Field("IOSAppID", &AttributionManager::IOSAppID);

    // IsOff occurs on four components in this function, each time bound to the member of its own
    // class.
    RegisterComponent<AdsBackFill>("AdsBackFill")
        .Field("IsOff", &AdsBackFill::IsOff)
        .Operation("Init", &AdsBackFill::Init)
        .Operation("ShowAd", &AdsBackFill::ShowAd);
    RegisterComponent<AdsBackFillNetwork>("AdsBackFillNetwork").Field("IsOff", &AdsBackFillNetwork::IsOff);
    // No include above bears this type's name: it is declared through one of the other ad headers,
    // so take care when removing an include that looks unneeded. It has no fields or operations
    // and is registered by name alone.
    RegisterComponent<AdsInterContent>("AdsInterContent");
    RegisterComponent<AdsShow>("AdsShow")
        .Field("Type", &AdsShow::Type)
        .Operation("ShowInterDirect", &AdsShow::ShowInterDirect)
        .Operation("ResetInterspersed", &AdsShow::ResetInterspersed);

    // The builder is kept in a named variable because two chains use it, and because
    // AssetWidgetFields takes it by non-const reference, which a temporary could not bind to.
    auto fullScreen = RegisterComponent<NativeAdFullHandler>("NativeAdFullHandler");
    // The handler's own flag and timings come first; they are not part of the shared helper, as
    // the in-layout handler is registered without them.
    fullScreen.Field("isAppOpen", &NativeAdFullHandler::isAppOpen)
        .Field("retryLoadDelay", &NativeAdFullHandler::retryLoadDelay)
        .Field("closeButtonDelay", &NativeAdFullHandler::closeButtonDelay)
        .Field("showAdCappingTime", &NativeAdFullHandler::showAdCappingTime)
        .Field("showAdCappingTimeAoA", &NativeAdFullHandler::showAdCappingTimeAoA);
    // The chain continues on the builder the helper returns, so the eight shared widgets are
    // followed by those that only the full-screen handler registers, such as the end card and the
    // countdown.
    AssetWidgetFields(fullScreen)
        .Field("loadingObject", &NativeAdFullHandler::loadingObject)
        .Field("adContentRoot", &NativeAdFullHandler::adContentRoot)
        .Field("buttonClose", &NativeAdFullHandler::buttonClose)
        .Field("endCard", &NativeAdFullHandler::endCard)
        .Field("timeCountdown", &NativeAdFullHandler::timeCountdown)
        .Field("txtCountdown", &NativeAdFullHandler::txtCountdown)
        .Field("txtCountdownLegacy", &NativeAdFullHandler::txtCountdownLegacy)
        .Operation("OnClickClose", &NativeAdFullHandler::OnClickClose)
        .Operation("CloseEndCard", &NativeAdFullHandler::CloseEndCard);
    // The two handler fields are separate, so content can give the manager a different handler for
    // each.
    RegisterComponent<NativeAdFullManager>("NativeAdFullManager")
        .Field("nativeAdHandler", &NativeAdFullManager::nativeAdHandler)
        .Field("nativeAdAppOpenHandler", &NativeAdFullManager::nativeAdAppOpenHandler)
        .Operation("ShowSwitchApp", &NativeAdFullManager::ShowSwitchApp);
    // Registered without fields, so content can add the component but has nothing to set on it
    // through this registration.
    RegisterComponent<AdNativeManager>("AdNativeManager");
    RegisterComponent<AdsNativeSwitchApp>("AdsNativeSwitchApp")
        .Field("IsOff", &AdsNativeSwitchApp::IsOff)
        .Field("SplashScene", &AdsNativeSwitchApp::SplashScene);
    RegisterComponent<AdsNativeExecute>("AdsNativeExecute").Field("nativeAd", &AdsNativeExecute::nativeAd);
    // Takes the same eight widget fields as the full-screen handler and adds only targetWidth. The
    // variable is again needed for the helper's reference parameter.
    auto inLayout = RegisterComponent<NativeAdUiElementHandler>("NativeAdUiElementHandler");
    AssetWidgetFields(inLayout).Field("targetWidth", &NativeAdUiElementHandler::targetWidth);
}
