#pragma once

#include "engine/sdk/SimulationBase.h"
#include "engine/sdk/StoreReviewSdk.h"

#include <set>

namespace engine::sdk {

// The store's review flow, simulated. A ticket launches one dialog, which is done after the
// scripted time; a ticket used before, or one the store never gave, shows nothing and is done
// on the next frame.
class SimulatedStoreReview final : public StoreReviewSdk, public SimulationBase {
public:
    struct Script {
        ReviewError requestError = ReviewError::None;
        Ticks requestDelay = TicksFromSeconds(0.3);
        Ticks dialogTime = TicksFromSeconds(2);
        bool reportsFromWorker = false;
    };

    explicit SimulatedStoreReview(SimulationContext& context) : SimulationBase(context) {}

    Subscription RequestReviewFlow(Requested done) override;
    Subscription LaunchReviewFlow(const ReviewTicket& ticket, std::function<void()> done) override;

    Script& script() { return script_; }
    int dialogsShown() const { return dialogsShown_; }
    bool dialogOpen() const { return dialogOpen_; }

private:
    Script script_;
    std::uint64_t nextTicket_ = 1;
    std::set<std::uint64_t> unusedTickets_;
    int dialogsShown_ = 0;
    bool dialogOpen_ = false;
};

} // namespace engine::sdk
