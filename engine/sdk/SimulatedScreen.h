#pragma once

#include "engine/core/Ticks.h"
#include "engine/sdk/AdTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

class SimulationContext;

enum class CardKind { Interstitial, Rewarded, AppOpen };

// A full-screen ad card: what the frontend draws over the game.
struct CardView {
    CardKind kind = CardKind::Interstitial;
    std::string title;          // "Interstitial ad", "Rewarded ad", "App-open ad"
    std::string network;        // the filling network, for the card's small print
    Ticks countdownLeft = 0;    // until the close button works
    bool closeEnabled = false;
};

enum class BoxKind { Banner, MediumRectangle };

// A banner or medium rectangle on screen: a labelled box at its position.
struct BoxView {
    BoxKind kind = BoxKind::Banner;
    std::string label;
    AdViewPosition position = AdViewPosition::BottomCenter;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 0.0f};
    bool loaded = false;        // false: the box shows that it is still empty
};

// A modal dialog with buttons (the consent form).
struct DialogView {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// What the simulated SDKs put on the screen, and the buttons the frontend (or a headless run,
// through the settings) presses. One card and one dialog at most; any number of boxes.
// Main thread only.
class SimulatedScreen {
public:
    explicit SimulatedScreen(SimulationContext& context) : context_(context) {}

    // For the frontend.
    std::optional<CardView> card() const;
    const std::vector<BoxView>& boxes() const { return boxViews_; }
    const std::optional<DialogView>& dialog() const { return dialog_; }
    // Closes the card once its countdown is over. False when there is no card or it is still counting.
    bool PressClose();
    // Presses a button of the dialog. False when there is no dialog or no such button.
    bool PressDialogButton(std::size_t index);

    // For the simulations. A card's countdown runs on the simulation clock; when it ends the
    // card calls countdownEnded, and when it goes (pressed or closed by itself) it calls closed.
    struct CardHandlers {
        std::function<void()> countdownEnded;
        std::function<void()> closed;
    };
    // False when a card is already on screen.
    bool ShowCard(CardKind kind, std::string title, std::string network, CardHandlers handlers);
    bool ShowDialog(DialogView view, std::function<void(std::size_t button)> pressed);
    void SetBox(const std::string& key, BoxView view);
    void RemoveBox(const std::string& key);

private:
    struct Card {
        CardKind kind;
        std::string title;
        std::string network;
        Ticks closableAt;
        bool countdownOver = false;
        CardHandlers handlers;
        std::uint64_t serial;
    };
    void EndCountdown(std::uint64_t serial);
    void CloseCard();
    void RebuildBoxViews();

    SimulationContext& context_;
    std::optional<Card> card_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t cardTimer_ = 0;
    std::uint64_t autoCloseTimer_ = 0;
    std::optional<DialogView> dialog_;
    std::function<void(std::size_t)> dialogPressed_;
    std::uint64_t dialogTimer_ = 0;
    std::vector<std::pair<std::string, BoxView>> boxes_;
    std::vector<BoxView> boxViews_;
};

} // namespace engine::sdk
