/*
 * Plays the consent flow on the simulation clock. An information update decides whether consent is
 * required, the form then asks for it on the shared screen, and the answer settles whether ads may
 * be requested. Both flows report through a reply bound to the returned subscription.
 */
#include "engine/sdk/SimulatedConsent.h"

namespace engine::sdk {

namespace {
std::string GeographyText(DebugGeography geography) {
    switch (geography) {
    case DebugGeography::Disabled: return "no debug geography";
    case DebugGeography::Eea: return "debug geography EEA";
    case DebugGeography::NotEea: return "debug geography not EEA";
    }
    return "";
}
} // namespace

Subscription SimulatedConsent::RequestInfoUpdate(const ConsentRequest& request,
                                                 std::function<void(std::optional<FormError>)> done) {
    // Only the number of test device ids is recorded; the request itself is kept whole in
    // lastRequest_.
    Call("RequestInfoUpdate", {GeographyText(request.debugGeography),
                               std::to_string(request.testDeviceHashedIds.size()) + " test devices",
                               request.tagForUnderAgeOfConsent ? "under age of consent" : "not under age of consent"});
    lastRequest_ = request;
    auto [reply, subscription] = Done::Bind(std::move(done));
    // The geography is taken at the call, but the script's error and region are read when the
    // delay ends, so a test can still change them in between.
    After(script_.infoDelay, [this, geography = request.debugGeography, reply = std::move(reply)] {
        std::optional<FormError> error = script_.infoError;
        // An error leaves the state as it was, and an answer already obtained is never
        // overwritten. Otherwise a debug geography beats the region: NotEea in a regulated region
        // gives NotRequired, Disabled there gives Required.
        if (!error && state_ != ConsentState::Obtained) {
            bool required = geography == DebugGeography::Eea ||
                            (geography == DebugGeography::Disabled && script_.inRegulatedRegion);
            state_ = required ? ConsentState::Required : ConsentState::NotRequired;
        }
        Deliver(script_.reportsFromWorker, "consent.infoUpdated", {error ? error->message : ""},
                [reply, error] { reply("consent.infoUpdated", error); });
    });
    // A structured binding is not moved implicitly on return, hence the explicit move.
    return std::move(subscription);
}

Subscription SimulatedConsent::LoadAndShowFormIfRequired(std::function<void(std::optional<FormError>)> dismissed) {
    Call("LoadAndShowFormIfRequired");
    auto [reply, subscription] = Done::Bind(std::move(dismissed));
    // This also covers Unknown, so asking for the form before an information update ends without
    // an error and without a form.
    if (state_ != ConsentState::Required) {
        Report(0, script_.reportsFromWorker, "consent.formDismissed", {"no form required"},
               [reply = reply] { reply("consent.formDismissed", std::nullopt); });
        return std::move(subscription);
    }
    After(script_.formLoadDelay, [this, reply = std::move(reply)] {
        std::optional<FormError> error = script_.formError;
        if (!error) {
            DialogView form{"Your privacy",
                            "This game and its ad partners ask for your consent to use your data for personalised ads.",
                            {"Consent", "Do not consent"}};
            bool shown = screen().ShowDialog(std::move(form), Guarded([this, reply](std::size_t button) { Answer(button, reply); }));
            // From here the dialog's button handler owns the reply; falling through would report a
            // second time.
            if (shown) return;
            error = FormError{2, "A consent form is already on screen"};
        }
        Deliver(script_.reportsFromWorker, "consent.formDismissed", {error->message},
                [reply, error] { reply("consent.formDismissed", error); });
    });
    return std::move(subscription);
}

void SimulatedConsent::Answer(std::size_t button, Done dismissed) {
    // Obtained means answered, not granted; consentGiven_ holds which. Both are set before the
    // report so that a callback asking CanRequestAds sees the new answer.
    state_ = ConsentState::Obtained;
    consentGiven_ = button == kConsentButton;
    Deliver(script_.reportsFromWorker, "consent.formDismissed", {consentGiven_ ? "consent" : "no consent"},
            [dismissed] { dismissed("consent.formDismissed", std::nullopt); });
}

// Unknown and Required both refuse.
bool SimulatedConsent::CanRequestAds() const {
    return state_ == ConsentState::NotRequired || (state_ == ConsentState::Obtained && consentGiven_);
}

void SimulatedConsent::Reset() {
    Call("Reset");
    // Leaving Obtained lets the next information update decide afresh. The script and the last
    // request stay.
    state_ = ConsentState::Unknown;
    consentGiven_ = false;
}

} // namespace engine::sdk
