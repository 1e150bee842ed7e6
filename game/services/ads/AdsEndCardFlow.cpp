/*
 * Builds status callbacks that tie the native end card to an ad, around a continuation that runs
 * at most once. EndCardStep serves both formats, which differ only on Failed; copies of a callback
 * share one AdsContinuation state.
 */
#include "game/services/ads/AdsEndCardFlow.h"

#include "game/services/ads/NativeAdFullManager.h"

#include <memory>
#include <utility>

AdsContinuation::AdsContinuation(std::function<void()> continuation) : state_(std::make_shared<State>()) {
    state_->continuation = std::move(continuation);
}

bool AdsContinuation::Run() const {
    if (state_->done) return false;
    // Marked done and emptied before the call, so a continuation that comes back here gets false
    // instead of running twice.
    state_->done = true;
    if (std::function<void()> continuation = std::exchange(state_->continuation, nullptr)) continuation();
    return true;
}

void AdsContinuation::Withdraw() const {
    state_->done = true;
    state_->continuation = nullptr;
}

std::function<void()> AdsContinuation::Callback() const {
    return [self = *this] { self.Run(); };
}

namespace {

enum class Format { Interstitial, Rewarded };

AdsStatusCallback EndCardStep(Format format, std::function<void()> continuation) {
    AdsContinuation next(std::move(continuation));
    return [next, format](AdsStatusShowType status) {
        switch (status) {
        case AdsStatusShowType::Show: NativeAdFullManager::ShowEndCard(next.Callback(), next.Callback()); break;
        case AdsStatusShowType::Close: NativeAdFullManager::CloseEndCard(); break;
        case AdsStatusShowType::Failed:
            NativeAdFullManager::CloseEndCard();
            if (format == Format::Interstitial) next.Run();
            else next.Withdraw();
            break;
        }
    };
}

} // namespace

AdsStatusCallback AdsEndCardFlow::ForInterstitial(std::function<void()> continuation) {
    return EndCardStep(Format::Interstitial, std::move(continuation));
}

AdsStatusCallback AdsEndCardFlow::ForRewarded(std::function<void()> continuation) {
    return EndCardStep(Format::Rewarded, std::move(continuation));
}

AdsStatusCallback AdsEndCardFlow::ForDisplayedRewarded(std::function<void()> continuation, std::function<void()> onShow) {
    AdsStatusCallback flow = ForRewarded(std::move(continuation));
    // Shared, since copies of the returned callback must count the same Shows.
    auto shows = std::make_shared<int>(0);
    return [flow, onShow, shows](AdsStatusShowType status) {
        if (status == AdsStatusShowType::Show) {
            if (onShow) onShow();
            // Show, Show: the first only runs onShow, the second also asks for the end card. Show,
            // Failed: the card was never asked for and the continuation is withdrawn.
            if (++*shows == 1) return;
        }
        flow(status);
    };
}

AdsRewardCallback AdsEndCardFlow::RewardFor(int id, std::function<void()> grant) {
    return [id, grant = std::move(grant)](int granted) {
        // Made for id 3, the callback ignores a report of 5.
        if (granted == id && grant) grant();
    };
}
