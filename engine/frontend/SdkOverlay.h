#pragma once

#include "engine/frontend/UiRenderer.h"
#include "engine/sdk/SimulatedScreen.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class TextCache;
class TextRasterizer;

// Where the parts of what the simulated SDKs show sit, in screen pixels (origin bottom left,
// y up). Sizes are a phone's, scaled to the window by its shorter side.
struct SdkOverlayLayout {
    struct Card {
        PixelRect closeButton;  // also where the countdown runs
        glm::vec2 titleCentre{0.0f};
        glm::vec2 networkCentre{0.0f};
        int titleSize = 0;
        int networkSize = 0;
        int closeSize = 0;
    };
    struct Dialog {
        PixelRect box;
        glm::vec2 titleTop{0.0f};    // centre of the title's top edge
        glm::vec2 messageTop{0.0f};
        float messageWidth = 0.0f;
        std::vector<PixelRect> buttons;
        int titleSize = 0;
        int messageSize = 0;
        int buttonSize = 0;
    };
    std::vector<PixelRect> boxes;  // as the screen lists them
    int boxTextSize = 0;
    std::optional<Card> card;
    std::optional<Dialog> dialog;
};

// What a press of the left button lands on.
struct SdkOverlayHit {
    enum class Kind { CardClose, DialogButton };
    Kind kind = Kind::CardClose;
    std::size_t index = 0;  // the dialog's button
    bool operator==(const SdkOverlayHit&) const = default;
};

// Draws what the simulated SDKs put on the screen over the game: banner and medium-rectangle
// boxes, a full-screen card with its countdown and close button, and a modal dialog on top;
// and takes the mouse's clicks on them. A card or a dialog is modal: the frontend keeps input
// from the game while one is up.
class SdkOverlay {
public:
    SdkOverlay(TextCache& texts, TextRasterizer& rasterizer) : texts_(texts), rasterizer_(rasterizer) {}

    bool Init(std::string& error) { return renderer_.Init(error); }

    static bool Modal(const sdk::SimulatedScreen& screen) { return screen.card() || screen.dialog(); }
    SdkOverlayLayout LayOut(const sdk::SimulatedScreen& screen, glm::ivec2 viewport);
    void Draw(const sdk::SimulatedScreen& screen, glm::ivec2 viewport);

    // A click is a press and a release on the same button; only the topmost modal part takes
    // one (the dialog over the card), and the card's close button only once it may close.
    void PointerDown(const sdk::SimulatedScreen& screen, glm::vec2 at, glm::ivec2 viewport);
    void PointerUp(sdk::SimulatedScreen& screen, glm::vec2 at, glm::ivec2 viewport);

    static constexpr glm::vec4 kPanelColour{0.08f, 0.08f, 0.10f, 1.0f};
    static constexpr glm::vec4 kCountdownColour{0.25f, 0.25f, 0.28f, 1.0f};
    static constexpr glm::vec4 kCloseColour{0.92f, 0.92f, 0.92f, 1.0f};
    static constexpr glm::vec4 kDialogColour{0.96f, 0.96f, 0.96f, 1.0f};
    static constexpr glm::vec4 kDialogButtonColour{0.20f, 0.45f, 0.85f, 1.0f};
    static constexpr glm::vec4 kBackdropColour{0.0f, 0.0f, 0.0f, 0.6f};

private:
    std::optional<SdkOverlayHit> HitTest(const sdk::SimulatedScreen& screen, glm::vec2 at, glm::ivec2 viewport);
    void DrawRect(const PixelRect& rect, glm::vec4 colour);
    // A label with its top edge centred at a point.
    void DrawText(const std::string& text, int size, float wrapWidth, glm::vec4 colour, glm::vec2 topCentre);
    void DrawTextCentred(const std::string& text, int size, glm::vec4 colour, glm::vec2 centre);

    TextCache& texts_;
    TextRasterizer& rasterizer_;
    UiRenderer renderer_;
    std::optional<SdkOverlayHit> pressed_;
};

} // namespace engine
