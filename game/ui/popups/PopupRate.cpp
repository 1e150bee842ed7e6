/*
 * Takes one answer to the rating request, records it and hands over to the score card. OnClickStar
 * and OnClickExit share _isAnswered, while _isHidden guards the handover itself. The store review
 * runs as a routine beside HideRoutine, so the score card waits for neither the store's answer nor
 * its failure. The store's callbacks write into a shared ReviewState, which the routine polls.
 */
#include "game/ui/popups/PopupRate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/GameSave.h"
#include "game/services/SdkAccess.h"
#include "game/services/analytics/GameAnalytic.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupScore.h"

#include <memory>
#include <string>

void PopupRate::Show() {
    if (::PopupBase* base = PopupBase.Get()) base->Show();
    for (auto& entry : HideList)
        if (engine::GameObject* o = entry.Get()) o->SetActive(false);
}

void PopupRate::OnClickStar(int star) {
    if (_isAnswered) return;
    _isAnswered = true;
    // Clears the row before lighting it from the left: star 3 switches on entries 0, 1 and 2. The
    // bound on StarList.size() covers a list shorter than the answer.
    for (auto& entry : StarList)
        if (engine::GameObject* o = entry.Get()) o->SetActive(false);
    for (int i = 0; i < star && static_cast<std::size_t>(i) < StarList.size(); ++i)
        if (engine::GameObject* o = StarList[static_cast<std::size_t>(i)].Get()) o->SetActive(true);
    engine::Log::Info("STAR : " + std::to_string(star));
    if (star == 5) {
        StartRoutine("RequestReview", RequestReview());
        StartRoutine("HideRoutine", HideRoutine());
        GameAnalytic::Rate5();
    } else {
        StartRoutine("HideRoutine", HideRoutine());
        GameAnalytic::RateSmall();
    }
    GameSave::Rate();
}

void PopupRate::OnClickExit() {
    if (_isAnswered) return;
    _isAnswered = true;
    GameSave::Rate();
    Hide();
}

engine::Routine PopupRate::HideRoutine() {
    co_await engine::WaitSeconds(HideDelay);
    Hide();
}

void PopupRate::Hide() {
    // The flag is not reset in this class, so a further call cannot open the score card again.
    if (_isHidden) return;
    _isHidden = true;
    PopupScore::Instance()->Show();
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
}

void PopupRate::StartRequestReview() { StartRoutine("RequestReview", RequestReview()); }

engine::Routine PopupRate::RequestReview() {
    engine::sdk::SdkServices* sdks = CurrentSdks();
    reviewManager = sdks ? sdks->storeReview : nullptr;
    if (!reviewManager) co_return;
    // Each request gets a new state. The callbacks hold it weakly, so an answer that comes after
    // the state was replaced or the popup destroyed is dropped.
    review_ = std::make_shared<ReviewState>();
    // No named locals live across the waits below (GCC 12 mishandles them in coroutines).
    request_ = reviewManager->RequestReviewFlow([state = std::weak_ptr<ReviewState>(review_)](engine::sdk::ReviewError error, std::optional<engine::sdk::ReviewTicket> ticket) {
        if (auto s = state.lock()) {
            s->requested = true;
            s->error = error;
            s->ticket = ticket;
        }
    });
    co_await engine::WaitUntil([this] { return review_->requested; });
    // A failed request, or one that brought no ticket, ends here, because the launch below needs a
    // ticket.
    if (review_->error != engine::sdk::ReviewError::None || !review_->ticket) co_return;
    playReviewInfo = review_->ticket;
    launch_ = reviewManager->LaunchReviewFlow(*playReviewInfo, [state = std::weak_ptr<ReviewState>(review_)] {
        if (auto s = state.lock()) s->launched = true;
    });
    co_await engine::WaitUntil([this] { return review_->launched; });
    // The ticket is kept until the launch has reported back, then dropped as used; another review
    // requests a new one.
    playReviewInfo.reset();
}
