/*
 * Drives AdsConsent against a simulated consent module and checks what the game notices: the time
 * scale, the callbacks, the log and the starts of the Mobile Ads SDK. Begin enables the component,
 * which starts the flow, so a scripted error is set before it. Run then plays frames and records
 * changes of the time scale, while the callbacks append to one list that shows both which were
 * called and in what order. A plain request ends without a dialog; a debug one, unless an error is
 * scripted, leaves a form up until a button is pressed.
 */
#include "ServicesFixture.h"

#include "game/services/consent/AdsConsent.h"

namespace {

using namespace services_test;
using engine::sdk::SimulatedConsent;

class Consent : public ServicesTest {
protected:
    AdsConsent& Begin(bool isDebug = false) {
        object = &world.CreateObject("consent");
        // The object stays inactive while the component is added, so the flow cannot start before
        // IsDebug and the callbacks are set; SetActive(true) below starts it.
        object->SetActive(false);
        AdsConsent& consent = object->AddComponent<AdsConsent>();
        consent.IsDebug = isDebug;
        consent.ConsentCallback = [this](ConsentStatus s) {
            heard.push_back(s == ConsentStatus::ShowPopup ? "ShowPopup" : s == ConsentStatus::CanRequestAds ? "CanRequestAds" : "Failed");
        };
        consent.AoAInitCallback = [this] { heard.push_back("AoA"); };
        consent.NetworkInitCallback = [this] { heard.push_back("network"); };
        consent.BackfillInitCallback = [this] { heard.push_back("backfill"); };
        object->SetActive(true);
        return consent;
    }
    // Frames until the flow has nothing more to do, noting every time scale seen.
    void Run(double seconds = 2) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frame();
            // Only a change adds an entry, so 1, 0, 1 means one stop and one resume, however many
            // frames each lasted. The sample is taken after the frame, so a change undone within
            // the same frame goes unseen.
            if (scales.empty() || scales.back() != world.time().timeScale) scales.push_back(world.time().timeScale);
        }
    }
    std::size_t MobileAdsStarts() const { return sdks.mobileAds.log().CountCalls("Initialize"); }
    SimulatedConsent& module() { return sdks.mobileAds.simulatedConsent(); }

    engine::GameObject* object = nullptr;
    Lines heard;
    std::vector<double> scales;
};

TEST_F(Consent, WithNoFormRequiredTimeStopsAndRunsAgainThenAdsAreRequested) {
    Begin();
    Run();
    EXPECT_EQ(scales, (std::vector<double>{1.0, 0.0, 1.0})) << "stopped from the answer until the form (none) is dismissed";
    EXPECT_TRUE(log.Contains("QVN REQUEST ADS"));
    EXPECT_EQ(MobileAdsStarts(), 1u);
    EXPECT_EQ(heard, (Lines{"ShowPopup", "CanRequestAds", "AoA", "network", "backfill"}));
}

TEST_F(Consent, AnInformationErrorLeavesTimeRunningAndStartsTheAdsAtOnce) {
    module().script().infoError = engine::sdk::FormError{3, "no connection"};
    Begin();
    Run();
    // The number in the line is not the error's code: code 3 is logged here as ERROR 1, and code 4
    // from the form as ERROR 2.
    EXPECT_TRUE(log.Contains("QVN ERROR 1: no connection"));
    EXPECT_EQ(scales, (std::vector<double>{1.0}));
    EXPECT_EQ(module().log().CountCalls("LoadAndShowFormIfRequired"), 0u) << "no form";
    EXPECT_EQ(MobileAdsStarts(), 1u);
    // Failed takes the place of both ShowPopup and CanRequestAds, yet the three init callbacks
    // still follow in their usual order.
    EXPECT_EQ(heard, (Lines{"Failed", "AoA", "network", "backfill"}));
}

TEST_F(Consent, AFormErrorRestoresTimeAndStartsTheAdsAnyway) {
    module().script().formError = engine::sdk::FormError{4, "form unavailable"};
    Begin(true);
    Run();
    EXPECT_TRUE(log.Contains("QVN ERROR 2: form unavailable"));
    EXPECT_EQ(world.time().timeScale, 1.0);
    EXPECT_EQ(MobileAdsStarts(), 1u);
}

struct AnswerCase {
    const char* name;
    std::size_t button;
    bool adsRequested;
};

class FormAnswer : public Consent, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FormAnswer, GameTimeStaysStoppedUntilTheFormIsAnsweredAndThenRunsAgain) {
    Begin(true);
    Run(1);
    ASSERT_TRUE(sdks.screen().dialog().has_value());
    EXPECT_EQ(world.time().timeScale, 0.0);
    // Taken once the scale is already 0, so the 300 frames that follow must leave it exactly
    // equal.
    const engine::Ticks gameTime = world.time().time;
    Run(5);
    EXPECT_EQ(world.time().time, gameTime) << "no game time passes while the form is up";

    ASSERT_TRUE(sdks.screen().PressDialogButton(GetParam().button));
    Run(1);
    EXPECT_EQ(world.time().timeScale, 1.0);
    EXPECT_EQ(log.Contains("QVN REQUEST ADS"), GetParam().adsRequested);
    // Declining still lets time run again, but the SDK is not started and no further status is
    // heard, not even Failed.
    EXPECT_EQ(MobileAdsStarts(), GetParam().adsRequested ? 1u : 0u);
    EXPECT_EQ(heard, GetParam().adsRequested ? (Lines{"ShowPopup", "CanRequestAds", "AoA", "network", "backfill"})
                                             : (Lines{"ShowPopup"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, FormAnswer,
                         ::testing::Values(AnswerCase{"Consent", SimulatedConsent::kConsentButton, true},
                                           AnswerCase{"Decline", SimulatedConsent::kDeclineButton, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Consent, TheDebugRequestCarriesTheDebugGeographyAndTheTestDevicesWithoutLoggingThem) {
    Begin(true);
    Run();
    EXPECT_TRUE(log.Contains("QVN StartLoadConsent IsDebug: True"));
    ASSERT_TRUE(module().lastRequest().has_value());
    EXPECT_EQ(module().lastRequest()->debugGeography, engine::sdk::DebugGeography::Eea);
    EXPECT_EQ(module().lastRequest()->testDeviceHashedIds, (std::vector<std::string>{"5F2C87815A5F000200DDA5F9F8673A66"}));
    EXPECT_FALSE(module().lastRequest()->tagForUnderAgeOfConsent);
    EXPECT_FALSE(log.Contains("5F2C87815A5F000200DDA5F9F8673A66"));
}

TEST_F(Consent, AReleaseRequestIsTheDefaultOne) {
    Begin(false);
    Run();
    EXPECT_TRUE(log.Contains("QVN StartLoadConsent IsDebug: False"));
    EXPECT_EQ(module().lastRequest()->debugGeography, engine::sdk::DebugGeography::Disabled);
    EXPECT_TRUE(module().lastRequest()->testDeviceHashedIds.empty());
}

TEST_F(Consent, EveryEnablingRunsTheFlowAgainAndAnAnsweredFormIsNotShownTwice) {
    Begin(true);
    Run(1);
    sdks.screen().PressDialogButton(SimulatedConsent::kConsentButton);
    Run(1);
    // Switching the object off and on is a second enabling. It asks for the consent information
    // again and, with the answer already given, goes on to a second Initialize call without a
    // dialog.
    object->SetActive(false);
    object->SetActive(true);
    Run(1);
    EXPECT_EQ(module().log().CountCalls("RequestInfoUpdate"), 2u);
    EXPECT_FALSE(sdks.screen().dialog().has_value());
    EXPECT_EQ(MobileAdsStarts(), 2u);
}

// A flow cut short while the form is up would leave game time stopped in the next scene.
TEST_F(Consent, LeavingTheSceneWhileTheFormIsUpLetsGameTimeRunAgain) {
    Begin(true);
    Run(1);
    ASSERT_EQ(world.time().timeScale, 0.0);
    DefineScene("Menu", [](engine::GameObject&) {});
    ChangeScene("Menu");
    EXPECT_EQ(world.time().timeScale, 1.0);
    // The simulated screen outlives the scene, so the button can be pressed after the component is
    // gone.
    sdks.screen().PressDialogButton(SimulatedConsent::kConsentButton);
    Run(1);
    EXPECT_EQ(MobileAdsStarts(), 0u) << "the withdrawn flow hears nothing more";
}

TEST_F(Consent, TimeStoppedByAnotherOwnerIsLeftAloneWhenTheComponentGoesIdle) {
    Begin();
    Run();
    // 0.3 is neither the flow's stop (0) nor normal speed (1), so a component that wrote either
    // value on going idle would be noticed.
    world.SetTimeScale(0.3);
    object->SetActive(false);
    EXPECT_EQ(world.time().timeScale, 0.3);
}

} // namespace
