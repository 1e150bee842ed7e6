#pragma once

#include "engine/sdk/Subscription.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine::sdk {

enum class ReviewError { None, ServiceUnavailable, Internal };

// Permission from the store to launch one review flow.
struct ReviewTicket {
    std::uint64_t id = 0;
};

// The store's in-app review: ask for a flow, then launch it with the ticket. Whether the store
// shows its dialog is the store's decision; the launch answers when it is done either way.
// Answers arrive on the main thread, never inside the call that asked.
class StoreReviewSdk {
public:
    using Requested = std::function<void(ReviewError error, std::optional<ReviewTicket> ticket)>;

    virtual ~StoreReviewSdk() = default;

    // Without an error the answer carries a ticket.
    virtual Subscription RequestReviewFlow(Requested done) = 0;
    virtual Subscription LaunchReviewFlow(const ReviewTicket& ticket, std::function<void()> done) = 0;
};

} // namespace engine::sdk
