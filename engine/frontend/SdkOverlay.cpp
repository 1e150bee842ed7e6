/*
 * Paints the simulated SDKs' boxes, card and dialog over the game and turns clicks into presses on
 * them. LayOut works out the rectangles from the screen and viewport alone, and both Draw and
 * HitTest call it afresh, so what is clicked matches what is seen as long as both get the same
 * viewport. Pointer positions must use the layout's space, with y up from the bottom. The one
 * thing remembered between calls here is pressed_, the button a press began on. Init must come
 * before Draw.
 */
#include "engine/frontend/SdkOverlay.h"

#include "engine/frontend/TextCache.h"
#include "engine/frontend/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The phone the sizes are made for has this many points on its shorter side.
constexpr float kReferenceSide = 720.0f;
// In points, like the other sizes here. With a shorter side of 1080 pixels the scale is 1.5 and a
// banner is 480 x 75 pixels.
constexpr glm::vec2 kBannerSize{320.0f, 50.0f};
constexpr glm::vec2 kMediumRectangleSize{300.0f, 250.0f};
// Under a see-through box background, so an empty box still shows where it is.
constexpr glm::vec3 kBoxUnderlay{0.35f, 0.35f, 0.38f};
constexpr glm::vec4 kBoxBorder{0.6f, 0.6f, 0.62f, 1.0f};

// The clamp keeps to the sizes the rasterizer takes, so in a very large window text can stop
// growing while the rectangles around it go on.
int FontSize(float points, float scale) {
    return std::clamp(static_cast<int>(std::lround(points * scale)), TextRasterizer::kMinSize, TextRasterizer::kMaxSize);
}

// Column (0 left, 1 centre, 2 right) and row (0 bottom, 1 middle, 2 top) of a position.
glm::ivec2 Cell(sdk::AdViewPosition position) {
    using P = sdk::AdViewPosition;
    switch (position) {
    case P::TopLeft: return {0, 2};
    case P::TopCenter: return {1, 2};
    case P::TopRight: return {2, 2};
    case P::CenterLeft: return {0, 1};
    case P::Centered: return {1, 1};
    case P::CenterRight: return {2, 1};
    case P::BottomLeft: return {0, 0};
    case P::BottomCenter: return {1, 0};
    case P::BottomRight: return {2, 0};
    }
    // Reached only by a value that is none of the named positions. The switch has no default, so a
    // compiler can still warn when a new position is not handled.
    return {1, 0};
}

// The upper edges are left out, so two rectangles that share an edge never both claim a point on
// it.
bool Inside(const PixelRect& r, glm::vec2 at) {
    return at.x >= r.min.x && at.x < r.max.x && at.y >= r.min.y && at.y < r.max.y;
}

glm::vec2 Centre(const PixelRect& r) { return (r.min + r.max) * 0.5f; }

// The Rec. 709 weights, in which green counts most. Pure yellow comes to 0.93 and pure blue to
// 0.07, so Draw writes in dark ink on the first and white on the second.
float Luminance(glm::vec3 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

} // namespace

// Boxes come out one for one in the screen's order, and card and dialog are filled exactly when
// the screen has them. Draw indexes and dereferences the result on the strength of that.
SdkOverlayLayout SdkOverlay::LayOut(const sdk::SimulatedScreen& screen, glm::ivec2 viewport) {
    const glm::vec2 size(glm::max(viewport, glm::ivec2(1)));
    // The floor of 0.5 stops the shrinking once the shorter side is under 360 pixels.
    const float s = std::max(0.5f, std::min(size.x, size.y) / kReferenceSide);
    SdkOverlayLayout layout;

    layout.boxTextSize = FontSize(16.0f, s);
    for (const sdk::BoxView& box : screen.boxes()) {
        const glm::vec2 extent = glm::round((box.kind == sdk::BoxKind::Banner ? kBannerSize : kMediumRectangleSize) * s);
        const glm::vec2 cell(Cell(box.position));
        // The free space times 0, a half or 1 puts the box at the near edge, the middle or the far
        // edge. In a 720 x 1280 window a banner leaves 400 x 1230 free: bottom centre starts at
        // (200, 0), top right at (400, 1230).
        const glm::vec2 at = glm::round((size - extent) * cell * 0.5f);
        layout.boxes.push_back({at, at + extent});
    }

    if (screen.card()) {
        SdkOverlayLayout::Card card;
        const float margin = std::round(20.0f * s);
        const float side = std::round(56.0f * s);
        // The top right corner, measured down from size.y as y points up. At 720 x 1280 it runs
        // from (644, 1204) to (700, 1260).
        card.closeButton = {{size.x - margin - side, size.y - margin - side}, {size.x - margin, size.y - margin}};
        card.titleSize = FontSize(48.0f, s);
        card.networkSize = FontSize(22.0f, s);
        card.closeSize = FontSize(28.0f, s);
        card.titleCentre = {size.x * 0.5f, size.y * 0.55f};
        card.networkCentre = {size.x * 0.5f, size.y * 0.55f - 60.0f * s};
        layout.card = card;
    }

    if (const auto& view = screen.dialog()) {
        SdkOverlayLayout::Dialog dialog;
        // The cap leaves 20 pixels free on either side. It takes effect in windows narrower than
        // 320 pixels: at 300 the scale is 0.5 and the width is 260 instead of 280.
        const float width = std::round(std::min(560.0f * s, size.x - 40.0f));
        const float pad = std::round(24.0f * s);
        const float gap = std::round(14.0f * s);
        const float buttonHeight = std::round(48.0f * s);
        dialog.titleSize = FontSize(30.0f, s);
        dialog.messageSize = FontSize(20.0f, s);
        dialog.buttonSize = FontSize(22.0f, s);
        dialog.messageWidth = width - 2.0f * pad;
        // Draw must use these same sizes and this same wrap width, or the text would break into
        // other lines than those the box was measured for.
        const float titleHeight = rasterizer_.Measure(view->title, dialog.titleSize, dialog.messageWidth).y;
        const float messageHeight = rasterizer_.Measure(view->message, dialog.messageSize, dialog.messageWidth).y;
        const float buttons = static_cast<float>(view->buttons.size());
        // This sum must match the steps down the box below, so that one pad is left under the last
        // button. With two buttons at scale 1 it is 200 plus the two text heights. The max keeps a
        // dialog without buttons from losing a gap.
        const float height = pad + titleHeight + gap + messageHeight + (buttons > 0 ? 2.0f * gap : 0.0f) +
                             buttons * buttonHeight + std::max(0.0f, buttons - 1.0f) * gap + pad;
        const glm::vec2 min = glm::round((size - glm::vec2(width, height)) * 0.5f);
        dialog.box = {min, min + glm::vec2(width, height)};
        const float top = dialog.box.max.y - pad;
        dialog.titleTop = {size.x * 0.5f, top};
        dialog.messageTop = {size.x * 0.5f, top - titleHeight - gap};
        float buttonTop = top - titleHeight - gap - messageHeight - 2.0f * gap;
        for (std::size_t i = 0; i < view->buttons.size(); ++i) {
            // Buttons are stacked from the top down, so index 0 is the highest.
            dialog.buttons.push_back({{min.x + pad, buttonTop - buttonHeight}, {dialog.box.max.x - pad, buttonTop}});
            buttonTop -= buttonHeight + gap;
        }
        layout.dialog = dialog;
    }
    return layout;
}

void SdkOverlay::Draw(const sdk::SimulatedScreen& screen, glm::ivec2 viewport) {
    const auto card = screen.card();
    const auto& dialog = screen.dialog();
    // Returns before Begin, so the renderer isn't touched when there is nothing to show.
    if (!card && !dialog && screen.boxes().empty()) return;
    const SdkOverlayLayout layout = LayOut(screen, viewport);
    renderer_.Begin(viewport);

    for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
        const sdk::BoxView& box = screen.boxes()[i];
        const PixelRect& rect = layout.boxes[i];
        // The background's alpha mixes it with the underlay instead of the game: 0 gives the plain
        // underlay, 1 the background itself. The result is then drawn opaque.
        const glm::vec3 fill = glm::mix(kBoxUnderlay, glm::vec3(box.background), std::clamp(box.background.a, 0.0f, 1.0f));
        const float border = std::max(1.0f, std::round(static_cast<float>(layout.boxTextSize) / 8.0f));
        // The border is the full rectangle with the fill laid over it, inset on all sides, so this
        // order matters.
        DrawRect(rect, kBoxBorder);
        DrawRect({rect.min + border, rect.max - border}, glm::vec4(fill, 1.0f));
        const glm::vec4 ink = Luminance(fill) > 0.5f ? glm::vec4(0.05f, 0.05f, 0.05f, 1.0f) : glm::vec4(1.0f);
        DrawTextCentred(box.loaded ? box.label : box.label + "\nloading…", layout.boxTextSize, ink, Centre(rect));
    }

    if (card) {
        const SdkOverlayLayout::Card& at = *layout.card;
        // The panel is opaque and covers the viewport, hiding the boxes drawn before it.
        DrawRect({{0.0f, 0.0f}, glm::vec2(viewport)}, kPanelColour);
        DrawTextCentred(card->title, at.titleSize, glm::vec4(1.0f), at.titleCentre);
        DrawTextCentred(card->network, at.networkSize, {0.65f, 0.65f, 0.7f, 1.0f}, at.networkCentre);
        if (card->closeEnabled) {
            DrawRect(at.closeButton, kCloseColour);
            DrawTextCentred("X", at.closeSize, {0.05f, 0.05f, 0.05f, 1.0f}, Centre(at.closeButton));
        } else {
            // Whole seconds, rounded up: "1" until the very end.
            const Ticks seconds = (card->countdownLeft + kTicksPerSecond - 1) / kTicksPerSecond;
            DrawRect(at.closeButton, kCountdownColour);
            DrawTextCentred(std::to_string(seconds), at.closeSize, {0.8f, 0.8f, 0.8f, 1.0f}, Centre(at.closeButton));
        }
    }

    if (dialog) {
        const SdkOverlayLayout::Dialog& at = *layout.dialog;
        // Drawn after the card, so the half-clear black dims that as well.
        DrawRect({{0.0f, 0.0f}, glm::vec2(viewport)}, kBackdropColour);
        DrawRect(at.box, kDialogColour);
        DrawText(dialog->title, at.titleSize, at.messageWidth, {0.05f, 0.05f, 0.05f, 1.0f}, at.titleTop);
        DrawText(dialog->message, at.messageSize, at.messageWidth, {0.2f, 0.2f, 0.2f, 1.0f}, at.messageTop);
        for (std::size_t i = 0; i < at.buttons.size(); ++i) {
            DrawRect(at.buttons[i], kDialogButtonColour);
            DrawTextCentred(dialog->buttons[i], at.buttonSize, glm::vec4(1.0f), Centre(at.buttons[i]));
        }
    }
    renderer_.End();
}

std::optional<SdkOverlayHit> SdkOverlay::HitTest(const sdk::SimulatedScreen& screen, glm::vec2 at, glm::ivec2 viewport) {
    if (!Modal(screen)) return std::nullopt;
    const SdkOverlayLayout layout = LayOut(screen, viewport);
    if (layout.dialog) {
        for (std::size_t i = 0; i < layout.dialog->buttons.size(); ++i)
            if (Inside(layout.dialog->buttons[i], at)) return SdkOverlayHit{SdkOverlayHit::Kind::DialogButton, i};
        // A miss ends here instead of going on to the card, so its close button can't be pressed
        // while a dialog is up.
        return std::nullopt;
    }
    if (layout.card && screen.card()->closeEnabled && Inside(layout.card->closeButton, at))
        return SdkOverlayHit{SdkOverlayHit::Kind::CardClose, 0};
    return std::nullopt;
}

// A press that hits nothing stores an empty value, which also drops any earlier press.
void SdkOverlay::PointerDown(const sdk::SimulatedScreen& screen, glm::vec2 at, glm::ivec2 viewport) {
    pressed_ = HitTest(screen, at, viewport);
}

void SdkOverlay::PointerUp(sdk::SimulatedScreen& screen, glm::vec2 at, glm::ivec2 viewport) {
    // Taking the press out first means it counts at most once, whatever the release lands on.
    const std::optional<SdkOverlayHit> pressed = std::exchange(pressed_, std::nullopt);
    // Kind and index must both match: pressing button 0 and letting go over button 1 does nothing.
    // The layout is worked out again at release, so a button that has gone by then isn't pressed.
    if (!pressed || HitTest(screen, at, viewport) != pressed) return;
    if (pressed->kind == SdkOverlayHit::Kind::CardClose) screen.PressClose();
    else screen.PressDialogButton(pressed->index);
}

void SdkOverlay::DrawRect(const PixelRect& r, glm::vec4 colour) {
    // Corners go from the bottom left up and round clockwise. DrawText lists its corners in the
    // same order.
    renderer_.DrawQuad({r.min, glm::vec2(r.min.x, r.max.y), r.max, glm::vec2(r.max.x, r.min.y)}, colour, nullptr);
}

void SdkOverlay::DrawText(const std::string& text, int size, float wrapWidth, glm::vec4 colour, glm::vec2 topCentre) {
    if (text.empty()) return;
    const Texture& label = texts_.Get(text, size, wrapWidth, colour, LineAlign::Centre);
    const glm::vec2 extent(label.size());
    // Snapped to whole pixels, so the glyphs are sampled one texel to one pixel.
    const glm::vec2 at = glm::round(topCentre - glm::vec2(extent.x * 0.5f, extent.y));
    // The colour itself was handed to texts_.Get, so the quad is tinted white and passes on only
    // the alpha.
    renderer_.DrawQuad({at, at + glm::vec2(0.0f, extent.y), at + extent, at + glm::vec2(extent.x, 0.0f)}, {1.0f, 1.0f, 1.0f, colour.a},
                       &label);
}

void SdkOverlay::DrawTextCentred(const std::string& text, int size, glm::vec4 colour, glm::vec2 centre) {
    // Measured with the same wrap width of 0 that DrawText gets, so the height is the label's.
    // Half of it is added because y points up: a height of 20 centred on 100 has its top at 110.
    const float height = rasterizer_.Measure(text, size, 0.0f).y;
    DrawText(text, size, 0.0f, colour, centre + glm::vec2(0.0f, height * 0.5f));
}

} // namespace engine
