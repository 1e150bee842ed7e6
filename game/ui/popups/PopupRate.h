#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/sdk/StoreReviewSdk.h"
#include "engine/sdk/Subscription.h"
#include "game/foundation/SingletonGame.h"

#include <memory>
#include <optional>
#include <vector>

class PopupBase;
namespace engine {
class GameObject;
}

// Asks for one to five stars. Five start the store's review flow; any answer, or the close,
// marks the player as having rated and hands over to the score card half a second later (the
// close at once). The popup acts on its first answer only: later stars and the close do
// nothing, so the score card opens once and one rating event is sent.
class PopupRate : public Quillon::SingletonGame<PopupRate> {
public:
    static constexpr float HideDelay = 0.5f;

    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<engine::GameObject>> StarList;  // the lit stars, first to fifth
    std::vector<engine::Ref<engine::GameObject>> HideList;
    engine::sdk::StoreReviewSdk* reviewManager = nullptr;  // the store's client, once a review is asked
    std::optional<engine::sdk::ReviewTicket> playReviewInfo;

    void Show();
    void OnClickStar(int star);
    void OnClickExit();
    void Hide();
    engine::Routine HideRoutine();
    engine::Routine RequestReview();
    void StartRequestReview();

private:
    bool _isAnswered = false;
    bool _isHidden = false;
    // What the review flow has answered so far; its pending answers go with the popup.
    struct ReviewState {
        bool requested = false;
        engine::sdk::ReviewError error = engine::sdk::ReviewError::None;
        std::optional<engine::sdk::ReviewTicket> ticket;
        bool launched = false;
    };
    std::shared_ptr<ReviewState> review_;
    engine::sdk::Subscription request_;
    engine::sdk::Subscription launch_;
};
