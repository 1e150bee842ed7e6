/*
 * Holds one card, one dialog and a keyed list of boxes, and uses timers of the shared context to
 * end countdowns and to press buttons in headless runs. A press by the frontend and one by a timer
 * go through the same closing code. That code cancels the timers and empties the slot before it
 * runs the handler, so a handler can show the next card or dialog straight away.
 */
#include "engine/sdk/SimulatedScreen.h"

#include "engine/sdk/SimulationContext.h"

#include <algorithm>

namespace engine::sdk {

std::optional<CardView> SimulatedScreen::card() const {
    if (!card_) return std::nullopt;
    // A card shown at tick 100 with a countdown of 50 has 30 left at tick 120; the clamp holds it
    // at 0 after tick 150.
    return CardView{card_->kind, card_->title, card_->network, std::max<Ticks>(card_->closableAt - context_.now(), 0),
                    card_->countdownOver};
}

bool SimulatedScreen::ShowCard(CardKind kind, std::string title, std::string network, CardHandlers handlers) {
    if (card_) return false;
    const SimulationSettings& settings = context_.settings();
    const Ticks countdown = std::max<Ticks>(settings.cardCountdown, 0);
    // The serial ties a timer to this card: a timer meant for an earlier card finds another number
    // and does nothing.
    const std::uint64_t serial = nextSerial_++;
    card_ = Card{kind, std::move(title), std::move(network), context_.now() + countdown, false, std::move(handlers), serial};
    // Even a zero countdown ends on a timer of its own, after the reports of the display.
    cardTimer_ = context_.After(countdown, [this, serial] { EndCountdown(serial); });
    if (settings.autoCloseCardsAfter) {
        // The close is never due before the countdown ends. When both are due together, the
        // countdown timer has the smaller id and fires first.
        autoCloseTimer_ = context_.After(std::max(*settings.autoCloseCardsAfter, countdown), [this, serial] {
            if (card_ && card_->serial == serial) CloseCard();
        });
    }
    return true;
}

void SimulatedScreen::EndCountdown(std::uint64_t serial) {
    if (!card_ || card_->serial != serial) return;
    cardTimer_ = 0;
    card_->countdownOver = true;
    if (card_->handlers.countdownEnded) card_->handlers.countdownEnded();
}

bool SimulatedScreen::PressClose() {
    if (!card_ || !card_->countdownOver) return false;
    CloseCard();
    return true;
}

void SimulatedScreen::CloseCard() {
    // Timer ids start at 1, so cancelling 0 matches no timer.
    context_.Cancel(cardTimer_);
    context_.Cancel(autoCloseTimer_);
    cardTimer_ = autoCloseTimer_ = 0;
    std::function<void()> closed = std::move(card_->handlers.closed);
    card_.reset();
    if (closed) closed();
}

bool SimulatedScreen::ShowDialog(DialogView view, std::function<void(std::size_t)> pressed) {
    if (dialog_) return false;
    dialog_ = std::move(view);
    dialogPressed_ = std::move(pressed);
    const SimulationSettings& settings = context_.settings();
    if (settings.autoAnswerDialogsAfter) {
        std::size_t button = settings.autoAnswerButton;
        dialogTimer_ = context_.After(*settings.autoAnswerDialogsAfter, [this, button] {
            dialogTimer_ = 0;
            // An answer the dialog does not offer falls back to its first button.
            if (!PressDialogButton(button)) PressDialogButton(0);
        });
    }
    return true;
}

bool SimulatedScreen::PressDialogButton(std::size_t index) {
    // With two buttons, index 2 is refused and the dialog stays open with its timer still set.
    if (!dialog_ || index >= dialog_->buttons.size()) return false;
    context_.Cancel(dialogTimer_);
    dialogTimer_ = 0;
    auto pressed = std::move(dialogPressed_);
    dialog_.reset();
    if (pressed) pressed(index);
    return true;
}

void SimulatedScreen::SetBox(const std::string& key, BoxView view) {
    // Replacing a box keeps its place in the list; a new key goes to the end.
    auto it = std::find_if(boxes_.begin(), boxes_.end(), [&](const auto& b) { return b.first == key; });
    if (it == boxes_.end()) {
        boxes_.emplace_back(key, std::move(view));
    } else {
        it->second = std::move(view);
    }
    RebuildBoxViews();
}

void SimulatedScreen::RemoveBox(const std::string& key) {
    std::erase_if(boxes_, [&](const auto& b) { return b.first == key; });
    RebuildBoxViews();
}

void SimulatedScreen::RebuildBoxViews() {
    boxViews_.clear();
    for (const auto& b : boxes_) boxViews_.push_back(b.second);
}

} // namespace engine::sdk
