/*
 * Drives the simulated consent flow from the information update to the form's dismissal and checks
 * what the callbacks hear, the resulting state and whether ads may be requested. `RunFlow` makes
 * both calls with a frame after each, and a test then presses a button on the simulated screen if
 * a form is open. The callbacks come from `Note`, so errors show up as text in `heard`.
 */
#include "SdkFixture.h"

namespace {

using namespace engine::sdk;
using test::Lines;
using test::TicksFromSeconds;

class Consent : public test::SdkTest {
protected:
    Consent() {
        // With both delays at zero, the one frame after each call in `RunFlow` is enough for its
        // answer.
        consent.script().infoDelay = 0;
        consent.script().formLoadDelay = 0;
    }

    std::function<void(std::optional<FormError>)> Note(std::string what) {
        // Success leaves the bare name, while an error adds its message, as in "updated: offline".
        return [this, what](std::optional<FormError> error) { Hear(what + (error ? ": " + error->message : "")); };
    }

    // The flow the game runs: update the information, then show the form if required.
    void RunFlow(const ConsentRequest& request) {
        subscriptions.push_back(Ask([&] { return consent.RequestInfoUpdate(request, Note("updated")); }));
        // The update must have answered before the form is asked for, since its result decides
        // whether a form is required.
        Frame();
        subscriptions.push_back(Ask([&] { return consent.LoadAndShowFormIfRequired(Note("dismissed")); }));
        Frame();
    }

    SimulatedConsent& consent = sdks.mobileAds.simulatedConsent();
    SimulatedScreen& screen = sdks.screen();
};

TEST_F(Consent, OutcomesByRegionDebugGeographyAndAnswer) {
    struct Case {
        const char* what;
        bool regulated;
        DebugGeography geography;
        std::optional<std::size_t> press;  // none: no form is expected
        bool canRequestAds;
        ConsentState state;
    };
    const Case cases[] = {
        {"no consent needed", false, DebugGeography::Disabled, std::nullopt, true, ConsentState::NotRequired},
        {"regulated region, consent given", true, DebugGeography::Disabled, SimulatedConsent::kConsentButton, true,
         ConsentState::Obtained},
        {"debug EEA, consent refused", false, DebugGeography::Eea, SimulatedConsent::kDeclineButton, false,
         ConsentState::Obtained},
        {"regulated region, debug outside EEA", true, DebugGeography::NotEea, std::nullopt, true, ConsentState::NotRequired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An answer outlives its flow, so without the reset the consent given in one case would
        // carry over into the next.
        consent.Reset();
        consent.script().inRegulatedRegion = c.regulated;
        RunFlow(ConsentRequest{c.geography, {}, false});
        if (c.press) {
            EXPECT_EQ(Take(), (Lines{"updated"}));
            ASSERT_TRUE(screen.dialog());
            EXPECT_EQ(screen.dialog()->buttons, (Lines{"Consent", "Do not consent"}));
            EXPECT_TRUE(Ask([&] { return screen.PressDialogButton(*c.press); }));
            EXPECT_FALSE(screen.dialog());
            Frame();
        }
        // When a form was shown, "updated" was already taken before the press and just the
        // dismissal is left. Without a form, both reports are still waiting here.
        EXPECT_EQ(Take(), (c.press ? Lines{"dismissed"} : Lines{"updated", "dismissed"}));
        EXPECT_EQ(consent.CanRequestAds(), c.canRequestAds);
        // `Obtained` means that the user answered, not that they agreed: the refused case ends in
        // this state with ads still not allowed.
        EXPECT_EQ(consent.state(), c.state);
    }
}

TEST_F(Consent, ErrorsOfTheInformationUpdateAndOfTheFormAreReported) {
    // A failed update does not stop the flow: the second call still reports a dismissal, with no
    // error of its own, and the state stays `Unknown`.
    consent.script().infoError = FormError{1, "offline"};
    RunFlow({});
    EXPECT_EQ(Take(), (Lines{"updated: offline", "dismissed"}));
    EXPECT_EQ(consent.state(), ConsentState::Unknown);

    consent.script().infoError.reset();
    consent.script().inRegulatedRegion = true;
    consent.script().formError = FormError{3, "form unavailable"};
    RunFlow({});
    EXPECT_EQ(Take(), (Lines{"updated", "dismissed: form unavailable"}));
    EXPECT_FALSE(screen.dialog());
    EXPECT_FALSE(consent.CanRequestAds());
}

TEST_F(Consent, TheAnswerIsKeptSoALaterFlowShowsNoForm) {
    consent.script().inRegulatedRegion = true;
    RunFlow({});
    screen.PressDialogButton(SimulatedConsent::kConsentButton);
    Frame();
    // Drops the reports of the first flow, so that the next expectation sees the second one alone.
    Take();
    RunFlow({});
    EXPECT_EQ(Take(), (Lines{"updated", "dismissed"}));
    EXPECT_FALSE(screen.dialog());
    EXPECT_TRUE(consent.CanRequestAds());
}

TEST_F(Consent, HeadlessRunsAnswerTheFormThemselves) {
    sdks.context.settings().autoAnswerDialogsAfter = TicksFromSeconds(1);
    // No test code presses a button here. One second after the form opens it is declined, which is
    // why ads stay disallowed at the end.
    sdks.context.settings().autoAnswerButton = SimulatedConsent::kDeclineButton;
    consent.script().inRegulatedRegion = true;
    RunFlow({});
    EXPECT_EQ(Take(), (Lines{"updated"}));
    Seconds(1);
    EXPECT_EQ(Take(), (Lines{"dismissed"}));
    EXPECT_FALSE(consent.CanRequestAds());
}

TEST_F(Consent, TheDebugRequestIsKeptWithoutWritingTheDeviceIdsToTheRecord) {
    const std::string device = "0123456789ABCDEF0123456789ABCDEF";
    RunFlow(ConsentRequest{DebugGeography::Eea, {device}, false});
    ASSERT_TRUE(consent.lastRequest());
    EXPECT_EQ(consent.lastRequest()->testDeviceHashedIds, (Lines{device}));
    EXPECT_EQ(consent.lastRequest()->debugGeography, DebugGeography::Eea);
    // Searches each argument of each recorded call, so an id embedded in a longer text would be
    // found too.
    for (const auto& record : consent.log().records())
        for (const auto& arg : record.args) EXPECT_EQ(arg.find(device), std::string::npos);
}

} // namespace
