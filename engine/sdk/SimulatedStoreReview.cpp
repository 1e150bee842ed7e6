/*
 * Simulates a review flow in two steps, each answered later through a one-shot reply. A request
 * that succeeds issues a numbered ticket and remembers it as unused; a launch spends it and
 * decides whether a dialog shows.
 */
#include "engine/sdk/SimulatedStoreReview.h"

namespace engine::sdk {

namespace {
std::string ErrorText(ReviewError error) {
    switch (error) {
    case ReviewError::None: return "none";
    case ReviewError::ServiceUnavailable: return "service unavailable";
    case ReviewError::Internal: return "internal error";
    }
    return "unknown";
}
} // namespace

Subscription SimulatedStoreReview::RequestReviewFlow(Requested done) {
    Call("RequestReviewFlow");
    auto [reply, subscription] = Reply<ReviewError, std::optional<ReviewTicket>>::Bind(std::move(done));
    // The delay is read now but the error only when the delay ends, so a script changed in between
    // still decides the outcome.
    After(script_.requestDelay, [this, reply = std::move(reply)] {
        ReviewError error = script_.requestError;
        std::optional<ReviewTicket> ticket;
        if (error == ReviewError::None) {
            ticket = ReviewTicket{nextTicket_++};
            unusedTickets_.insert(ticket->id);
        }
        Deliver(script_.reportsFromWorker, "review.requested", {ErrorText(error)},
                [reply, error, ticket] { reply("review.requested", error, ticket); });
    });
    // A structured binding is not moved implicitly on return, and a Subscription cannot be copied.
    return std::move(subscription);
}

Subscription SimulatedStoreReview::LaunchReviewFlow(const ReviewTicket& ticket, std::function<void()> done) {
    Call("LaunchReviewFlow", {std::to_string(ticket.id)});
    auto [reply, subscription] = Reply<>::Bind(std::move(done));
    // The erase comes first, so a launch during an open dialog spends its ticket too.
    const bool shows = unusedTickets_.erase(ticket.id) > 0 && !dialogOpen_;
    if (shows) {
        ++dialogsShown_;
        dialogOpen_ = true;
    }
    After(shows ? script_.dialogTime : 0, [this, shows, reply = std::move(reply)] {
        if (shows) dialogOpen_ = false;
        Deliver(script_.reportsFromWorker, "review.launched", {shows ? "dialog shown" : "no dialog"},
                [reply] { reply("review.launched"); });
    });
    return std::move(subscription);
}

} // namespace engine::sdk
