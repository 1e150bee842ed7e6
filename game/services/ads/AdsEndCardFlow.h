#pragma once

#include "game/services/ads/AdsStatusShowType.h"

#include <functional>
#include <memory>

// What a popup goes on with after an ad: it runs at most once, on the first callback that
// arrives, and never once withdrawn. A shown ad reports Show twice and its end card answers
// each, so the continuation is handed to several callbacks and only the first one counts.
class AdsContinuation {
public:
    explicit AdsContinuation(std::function<void()> continuation = {});

    // False when it already ran or was withdrawn.
    bool Run() const;
    void Withdraw() const;
    bool Done() const { return state_->done; }
    // A callback that runs this continuation; every copy shares the one state.
    std::function<void()> Callback() const;

private:
    struct State {
        std::function<void()> continuation;
        bool done = false;
    };
    std::shared_ptr<State> state_;
};

// The status callbacks of the ad steps that chain the native end card behind an ad. On Show the
// end card is asked for (NativeAdFullManager::ShowEndCard) with the continuation as both of its
// callbacks; on Close the end card is closed; on Failed it is closed too and:
// - after an interstitial the continuation runs (if nothing ran it yet);
// - after a rewarded ad the popup stays open, and the request continues no more: an end card
//   put up at the first Show no longer leads on when it closes, so nothing is passed or granted
//   for an ad that never showed.
class AdsEndCardFlow {
public:
    static AdsStatusCallback ForInterstitial(std::function<void()> continuation);
    static AdsStatusCallback ForRewarded(std::function<void()> continuation);
    // A rewarded step whose continuation needs the ad to have been on screen (a pass, a reward
    // that leads on). The facade's first Show comes with the request itself, before the ad is
    // displayed; asking the end card then would let a missing card continue at once, and an ad
    // that then fails to display would still continue. So the end card is asked from the
    // display on, and a failure before it continues nothing. `onShow` runs at every Show.
    static AdsStatusCallback ForDisplayedRewarded(std::function<void()> continuation, std::function<void()> onShow = {});
    // A success callback that acts only for the reward id it asked for: the facade keeps the
    // last success callback it was given and may hand it a later request's id.
    static AdsRewardCallback RewardFor(int id, std::function<void()> grant);
};
