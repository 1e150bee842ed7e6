/*
 * Turns the toolkit's list of interface items into quads and fills for the renderer. Prepare gives
 * the world's UiService its screen size and text measurer. Draw on a world gathers the list, has
 * the camera views rendered, and passes the same list to the other Draw, which walks it in order
 * between Begin and End, so later items cover earlier ones. Image textures come from the sprite
 * library and label textures from the text cache.
 */
#include "engine/frontend/InterfaceDrawer.h"

#include "engine/core/World.h"
#include "engine/frontend/CameraViewDrawer.h"
#include "engine/frontend/SpriteLibrary.h"
#include "engine/frontend/TextCache.h"
#include "engine/frontend/TextRasterizer.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiService.h"

#include <cmath>

namespace engine {

namespace {

std::optional<PixelRect> ClipOf(const UiDrawItem& item) {
    if (!item.clip) return std::nullopt;
    return PixelRect{item.clip->min(), item.clip->max()};
}

// Any method other than horizontal or vertical becomes Radial360.
FillShape FillOf(const UiDrawItem& item) {
    FillShape fill;
    fill.method = item.fillMethod == FillMethod::Horizontal ? FillShape::Method::Horizontal
                  : item.fillMethod == FillMethod::Vertical ? FillShape::Method::Vertical
                                                            : FillShape::Method::Radial360;
    fill.origin = item.fillOrigin;
    fill.clockwise = item.fillClockwise;
    fill.amount = item.fillAmount;
    return fill;
}

// Column (0 left, 1 centre, 2 right) and row (0 upper, 1 middle, 2 lower) of an alignment.
glm::ivec2 Cell(TextAlignment a) {
    // Relies on the enum running row by row from the upper left, three to a row: value 5 gives
    // column 2, row 1, the middle right.
    const int i = static_cast<int>(a);
    return {i % 3, i / 3};
}

} // namespace

InterfaceDrawer::InterfaceDrawer(SpriteLibrary& sprites, TextCache& texts, std::shared_ptr<TextRasterizer> rasterizer)
    : sprites_(sprites), texts_(texts), rasterizer_(std::move(rasterizer)) {}

bool InterfaceDrawer::Init(std::string& error) { return renderer_.Init(error); }

void InterfaceDrawer::Prepare(World& world, glm::ivec2 viewport) {
    UiService& ui = world.Service<UiService>();
    ui.SetScreenSize(glm::vec2(viewport));
    // Held weakly because the measurer is stored in the world's toolkit, where a shared pointer
    // would keep the font alive.
    std::weak_ptr<TextRasterizer> font = rasterizer_;
    ui.SetTextMeasurer([font](std::string_view text, int fontSize, float wrapWidth) {
        if (auto r = font.lock()) return r->Measure(text, fontSize, wrapWidth);
        return EstimateTextSize(text, fontSize, wrapWidth);
    });
}

void InterfaceDrawer::Draw(World& world, glm::ivec2 viewport) {
    const UiDrawList list = world.Service<UiService>().Gather();
    // Pictures are looked up by list and item index while drawing, so they are rendered from this
    // very list beforehand, and Done waits until the quads have been issued.
    if (views_) views_->Render(world, list, viewport);
    Draw(list, viewport);
    if (views_) views_->Done();
}

void InterfaceDrawer::Draw(const UiDrawList& list, glm::ivec2 viewport) {
    renderer_.Begin(viewport);
    items_ = 0;
    for (std::size_t index = 0; index < list.items.size(); ++index) {
        const UiDrawItem& item = list.items[index];
        const std::optional<PixelRect> clip = ClipOf(item);
        switch (item.kind) {
        case UiDrawKind::CameraView: {
            // The view's rows run from the bottom: its top row belongs at the element's top.
            const std::array<glm::vec2, 4>& c = item.corners;
            // Corners run lower left, upper left, upper right, lower right. Swapping 0 with 1 and
            // 2 with 3 turns the picture over vertically.
            if (const Texture* view = views_ ? views_->ViewOf(list, index) : nullptr)
                renderer_.DrawQuad({c[1], c[0], c[3], c[2]}, item.color, view, clip);
            break;
        }
        case UiDrawKind::Quad: renderer_.DrawQuad(item.corners, item.color, nullptr, clip); break;
        case UiDrawKind::Image: renderer_.DrawQuad(item.corners, item.color, &sprites_.Get(item.sprite), clip); break;
        case UiDrawKind::Fill:
            renderer_.DrawFill(item.corners, item.color, item.sprite.empty() ? nullptr : &sprites_.Get(item.sprite), FillOf(item), clip);
            break;
        case UiDrawKind::Text: {
            // Empty or fully transparent text never reaches the cache, though the item is still
            // counted below.
            if (item.text.empty() || item.color.a <= 0.0f) break;
            const glm::ivec2 cell = Cell(item.alignment);
            const LineAlign align = cell.x == 0 ? LineAlign::Left : cell.x == 1 ? LineAlign::Centre : LineAlign::Right;
            const Rect& box = item.bounds;
            const Texture& label = texts_.Get(item.text, item.fontSize, item.wordWrap ? box.width : 0.0f, item.color, align);
            const glm::vec2 size(label.size());
            // Placed by its alignment inside the element and snapped to whole pixels, so the
            // glyphs are sampled one texel to one pixel.
            glm::vec2 at{box.x + (box.width - size.x) * 0.5f * static_cast<float>(cell.x),
                         box.y + (box.height - size.y) * 0.5f * static_cast<float>(2 - cell.y)};
            // A label 41 wide centred in a box 100 wide at x 10 starts at 10 + 59 * 0.5 = 39.5,
            // hence the rounding. Since y grows upwards, the upper row (0) gets all the spare
            // height through 2 - cell.y.
            at = glm::round(at);
            const std::array<glm::vec2, 4> corners{at, at + glm::vec2(0, size.y), at + size, at + glm::vec2(size.x, 0)};
            // The cache was already given the text's colour, so the quad is tinted white and
            // carries only the alpha.
            renderer_.DrawQuad(corners, {1.0f, 1.0f, 1.0f, item.color.a}, &label, clip);
            break;
        }
        }
        ++items_;
    }
    renderer_.End();
}

} // namespace engine
