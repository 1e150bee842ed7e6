#pragma once

#include "engine/sdk/Subscription.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class ConsentState { Unknown, Required, NotRequired, Obtained };

// Debug settings of a consent request: act as if the device were in (or out of) a region
// whose law asks for consent.
enum class DebugGeography { Disabled, Eea, NotEea };

struct ConsentRequest {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;   // never logged
    bool tagForUnderAgeOfConsent = false;
};

struct FormError {
    int code = 0;
    std::string message;
};

// The mobile ads SDK's consent module. It keeps the player's answer between flows. Answers are
// given on the main thread, never inside the call that asked.
class ConsentModule {
public:
    virtual ~ConsentModule() = default;

    // Refreshes what the module knows: whether consent is required here and whether it was given.
    virtual Subscription RequestInfoUpdate(const ConsentRequest& request,
                                           std::function<void(std::optional<FormError>)> done) = 0;
    // Shows the consent form when consent is required and not yet given; `dismissed` runs when
    // the form goes, or at once (on the next frame) when none is required.
    virtual Subscription LoadAndShowFormIfRequired(std::function<void(std::optional<FormError>)> dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentState state() const = 0;
};

} // namespace engine::sdk
