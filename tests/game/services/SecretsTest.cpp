/*
 * Guards the service keys and ids: one test checks that the settings hold them in the expected
 * form, the other runs a session of ads, consent, attribution and remote configuration and
 * searches everything written for them. The search covers both the captured engine log and the
 * debug lines. Its list of ad units is read from the settings, so a new unit is included without a
 * change here.
 */
#include "NativeFixture.h"

#include "engine/content/Settings.h"
#include "game/services/ServicesSettings.h"
#include "game/services/ads/AdsAppOpenAds.h"
#include "game/services/analytics/AttributionManager.h"
#include "game/services/consent/AdsConsent.h"

#include <regex>

namespace {

using namespace services_test;

// Every text the settings hold for the services that must stay out of the logs: the SDK keys,
// every ad unit id and the consent test devices.
std::vector<std::string> Secrets() {
    std::vector<std::string> secrets{ServicesSettings::MediationSdkKey(), ServicesSettings::AttributionKey()};
    // The section is dereferenced unchecked, so it must exist, and get throws if an entry is not a
    // string.
    for (const auto& [name, id] : engine::Settings::Find("services/adUnits")->items()) secrets.push_back(id.get<std::string>());
    for (const std::string& id : ServicesSettings::ConsentTestDeviceIds()) secrets.push_back(id);
    return secrets;
}

TEST_F(NativeTest, TheSettingsHoldEveryKeyAndIdInTheirExpectedForm) {
    // regex_match has to cover the whole text, so 86 is the exact length and not a minimum.
    EXPECT_TRUE(std::regex_match(ServicesSettings::MediationSdkKey(), std::regex("[A-Za-z0-9_-]{86}")));
    for (const std::string& id : ServicesSettings::ConsentTestDeviceIds())
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{32}"))) << id;
    for (const char* unit : {"rewarded", "interstitial", "banner", "mediumRectangle", "appOpen", "nativeElement", "nativeHigh",
                             "nativeMedium", "nativeAllPrice", "nativeResumeHigh", "nativeResumeMedium", "nativeResumeAllPrice"})
        EXPECT_FALSE(ServicesSettings::AdUnit(unit).empty()) << unit;
    // The fallback passed in has a maximum of 1, so 30 can only have come from the settings.
    EXPECT_EQ(ServicesSettings::RemoteBounds("time_skip_native", {0, 1}).max, 30);
}

TEST_F(NativeTest, NoKeyOrIdIsEverWrittenToTheLogOrTheDebugLines) {
    // Replaces the base's one-second countdown, so the cards can be closed without waiting for it.
    sdks.context.settings().cardCountdown = 0;
    DebugScreen::SetOverlayOn(true);
    AdsCapping::IsCanShowInter = true;
    AdsManager& facade = Make<AdsManager>("ads");
    Make<AttributionManager>("attribution");
    Make<RemoteServicesExecute>("remote");
    AdsAppOpenAds& appOpen = Make<AdsAppOpenAds>("app-open");
    engine::GameObject& consentObject = world.CreateObject("consent");
    consentObject.SetActive(false);
    consentObject.AddComponent<AdsConsent>().IsDebug = true;
    consentObject.SetActive(true);
    NativeCard card(world, "end", false);
    card.Enable();
    Make<NativeAdFullManager>("native manager").nativeAdHandler = card.handler;
    // One unit is left without an ad, so the messages of a failed load are searched as well.
    sdks.mobileAds.unit(Loader().adUnitId_allPrice).fill = false;
    Seconds(1);
    sdks.screen().PressDialogButton(0);
    Seconds(1);

    facade.ShowInter(nullptr);
    Frame();
    sdks.screen().PressClose();
    Frames(2);
    card.handler->OnClickClose();
    facade.ShowRewardVideo(AdsRewardID::Skin, nullptr, nullptr);
    Frame();
    sdks.screen().PressClose();
    Frames(2);
    appOpen.PreloadAd();
    Frames(2);
    appOpen.ShowAdIfAvailable(nullptr, nullptr);
    Frame();
    sdks.screen().PressClose();
    Seconds(2);

    std::vector<std::string> written = DebugTexts();
    for (const auto& line : log.Lines()) written.push_back(line.text);
    // With nothing written, the search below would pass without comparing anything.
    ASSERT_GT(written.size(), 20u);
    for (const std::string& secret : Secrets())
        for (const std::string& text : written) EXPECT_EQ(text.find(secret), std::string::npos) << text;
}

} // namespace
