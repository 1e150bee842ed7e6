#pragma once

#include "engine/sdk/ConsentModule.h"
#include "engine/sdk/SimulationBase.h"

namespace engine::sdk {

// The consent module, simulated. Consent is required when the request's debug geography is the
// European Economic Area, or when the script places the device in a regulated region and the
// request does not say otherwise. The form is a two-button dialog on the shared screen:
// "Consent" (button 0) lets ads be requested, "Do not consent" (button 1) does not. The answer
// is kept for the rest of the run, so later flows show no form.
class SimulatedConsent final : public ConsentModule, public SimulationBase {
public:
    struct Script {
        bool inRegulatedRegion = false;
        Ticks infoDelay = TicksFromSeconds(0.2);
        std::optional<FormError> infoError;   // the information update fails with this
        Ticks formLoadDelay = TicksFromSeconds(0.3);
        std::optional<FormError> formError;   // the form fails to load with this
        bool reportsFromWorker = false;
    };

    static constexpr std::size_t kConsentButton = 0;
    static constexpr std::size_t kDeclineButton = 1;

    explicit SimulatedConsent(SimulationContext& context) : SimulationBase(context) {}

    Subscription RequestInfoUpdate(const ConsentRequest& request, std::function<void(std::optional<FormError>)> done) override;
    Subscription LoadAndShowFormIfRequired(std::function<void(std::optional<FormError>)> dismissed) override;
    bool CanRequestAds() const override;
    ConsentState state() const override { return state_; }

    Script& script() { return script_; }
    const std::optional<ConsentRequest>& lastRequest() const { return lastRequest_; }
    // Forgets the answer, as a fresh install would.
    void Reset();

private:
    using Done = Reply<std::optional<FormError>>;
    void Answer(std::size_t button, Done dismissed);

    Script script_;
    ConsentState state_ = ConsentState::Unknown;
    bool consentGiven_ = false;
    std::optional<ConsentRequest> lastRequest_;
};

} // namespace engine::sdk
