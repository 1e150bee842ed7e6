/*
 * Records immediate-mode areas, scroll views and labels as draw items, using a stack of groups.
 * Begin calls push a group with its own origin, width and clip, Place moves the top group's cursor
 * down, and End calls pop it, so calls must nest. Layout runs in y-down pixels and is flipped only
 * in ToScreen. Scroll views also keep state in UiService between passes: EndScrollView stores the
 * content size that the next BeginScrollView clamps against.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Log.h"
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Colour and style tags of labels take no room.
bool IsStyleTag(std::string_view inner) {
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    // A name matches whole or up to an equals sign: "size" and "size=20" pass, "sizes" does not.
    for (std::string_view tag : {"color", "b", "i", "size"})
        if (inner == tag || (inner.size() > tag.size() && inner.substr(0, tag.size()) == tag && inner[tag.size()] == '='))
            return true;
    return false;
}

// Characters (UTF-8 code points) of each word of a line, tags left out.
std::vector<int> WordLengths(std::string_view line) {
    std::vector<int> words;
    int current = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '<') {
            std::size_t close = line.find('>', i);
            // An unclosed bracket or an unknown tag falls through and is counted as ordinary text.
            if (close != std::string_view::npos && IsStyleTag(line.substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        if (c == ' ') {
            if (inWord) words.push_back(current);
            current = 0;
            inWord = false;
            continue;
        }
        // UTF-8 continuation bytes have the top bits 10; skipping them counts a multi-byte
        // character once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++current;
        inWord = true;
    }
    if (inWord) words.push_back(current);
    return words;
}

// A missing clip means unlimited, so the new rectangle becomes the clip by itself.
std::optional<Rect> Narrow(const std::optional<Rect>& clip, const Rect& by) { return clip ? clip->Intersect(by) : by; }

} // namespace

glm::vec2 EstimateTextSize(std::string_view text, int fontSize, float wrapWidth) {
    const float charWidth = fontSize * 0.5f;
    const float lineHeight = fontSize * 1.2f;
    // 0 stands for no wrapping. Otherwise a line holds at least one character, however narrow the
    // width, which also keeps the division below valid.
    const int perLine = wrapWidth > 0.0f && charWidth > 0.0f ? std::max(1, static_cast<int>(wrapWidth / charWidth)) : 0;
    int lines = 0, widest = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int length = 0; // characters on the line being filled
        // Counted before looking at words, so empty text is one line high and a trailing newline
        // adds another.
        ++lines;
        for (int word : WordLengths(line)) {
            // The extra 1 is the space between words; runs of spaces count as one.
            int wanted = length == 0 ? word : length + 1 + word;
            if (perLine == 0 || wanted <= perLine) {
                length = wanted;
            } else {
                // The word starts a new line; one longer than a line breaks across lines.
                if (length > 0) ++lines;
                // With 10 per line, a word of 25 overflows twice and leaves 5 on the last line;
                // one of 20 overflows once and leaves a full 10.
                int overflow = (word - 1) / perLine;
                lines += overflow;
                length = word - overflow * perLine;
                if (overflow > 0) widest = std::max(widest, perLine);
            }
            widest = std::max(widest, length);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {widest * charWidth, lines * lineHeight};
}

Gui::Gui(UiService& ui, UiDrawList& out) : ui_(ui), out_(out) {
    // The root group has no clip and is never popped by the End calls, hence their checks for a
    // stack size of 1.
    Group root;
    root.width = ui.screenSize().x;
    stack_.push_back(root);
}

glm::vec2 Gui::screenSize() const { return ui_.screenSize(); }

// With y up, a rectangle's y is its lower edge, so the height is subtracted too: on a 600-high
// screen, y 100 and height 50 become y 450.
Rect Gui::ToScreen(const Rect& r) const { return {r.x, ui_.screenSize().y - r.y - r.height, r.width, r.height}; }

void Gui::Record(UiDrawItem item, const Rect& topDown, const std::optional<Rect>& clip) {
    Rect s = ToScreen(topDown);
    item.bounds = s;
    // Bottom left, top left, top right, bottom right, in y-up coordinates.
    item.corners = {s.min(), glm::vec2(s.x, s.y + s.height), s.max(), glm::vec2(s.x + s.width, s.y)};
    if (clip) item.clip = ToScreen(*clip);
    out_.items.push_back(std::move(item));
}

glm::vec2 Gui::Place(glm::vec2 size) {
    Group& g = Top();
    glm::vec2 at = g.cursor;
    g.cursor.y += size.y;
    return at;
}

void Gui::BeginArea(Rect rect, const GuiStyle& style) {
    const Group& parent = Top();
    // Positioned from the parent's origin, not its cursor, so an area takes no room in the
    // parent's flow. Inside a scroll view it moves with the content.
    Rect area{parent.origin.x + rect.x, parent.origin.y + rect.y, rect.width, rect.height};
    if (style.background.a > 0.0f) {
        UiDrawItem box;
        box.kind = UiDrawKind::Quad;
        box.color = style.background;
        Record(std::move(box), area, parent.clip);
    }
    Group g;
    g.origin = area.min() + glm::vec2(style.padding.left, style.padding.top);
    g.cursor = g.origin;
    g.width = std::max(0.0f, area.width - style.padding.left - style.padding.right);
    g.clip = Narrow(parent.clip, area);
    stack_.push_back(g);
}

void Gui::EndArea() {
    if (stack_.size() <= 1 || Top().isScroll) {
        Log::Warning("Gui: EndArea without its BeginArea");
        return;
    }
    stack_.pop_back();
}

glm::vec2 Gui::BeginScrollView(glm::vec2 scrollPosition, glm::vec2 size) {
    // Ids follow call order, so a view finds its stored state again only if the scroll views
    // before it are the same in number from pass to pass.
    int id = nextScroll_++;
    std::optional<Rect> parentClip = Top().clip;
    glm::vec2 at = Place(size);
    Rect view{at.x, at.y, size.x, size.y};

    UiService::GuiScroll& state = ui_.GuiScrollState(id);
    glm::vec2 position = scrollPosition + state.pending;
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) position = glm::vec2(0.0f);
    // Content 500 high in a view of 200 scrolls from 0 to 300; content smaller than the view stays
    // at 0.
    position = glm::clamp(position, glm::vec2(0.0f), glm::max(state.content - size, glm::vec2(0.0f)));
    // Cleared once applied, or the same drag would move the view again in the next pass.
    state.pending = glm::vec2(0.0f);
    state.view = size;
    state.screen = ToScreen(parentClip ? parentClip->Intersect(view) : view);
    state.visible = true;

    Group g;
    // Scrolling by 30 starts the content 30 above the view's top; the clip hides that part.
    g.origin = at - position;
    g.cursor = g.origin;
    g.width = size.x;
    g.clip = Narrow(parentClip, view);
    g.isScroll = true;
    g.scrollId = id;
    stack_.push_back(g);
    return position;
}

void Gui::EndScrollView() {
    if (stack_.size() <= 1 || !Top().isScroll) {
        Log::Warning("Gui: EndScrollView without its BeginScrollView");
        return;
    }
    // A copy, because a reference to the top group would dangle after the pop.
    Group g = Top();
    stack_.pop_back();
    // The origin carries the scroll offset, so subtracting it leaves the plain content height.
    ui_.GuiScrollState(g.scrollId).content = glm::vec2(g.width, g.cursor.y - g.origin.y);
}

void Gui::Label(std::string_view text, const GuiStyle& style) {
    const GuiPadding& pad = style.padding;
    float inner = std::max(0.0f, Top().width - pad.left - pad.right);
    glm::vec2 measured = ui_.textMeasurer()(text, style.fontSize, style.wordWrap ? inner : 0.0f);
    glm::vec2 at = Place(glm::vec2(Top().width, measured.y + pad.top + pad.bottom));
    UiDrawItem item;
    item.kind = UiDrawKind::Text;
    item.text = std::string(text);
    item.fontSize = style.fontSize;
    item.color = style.textColor;
    item.wordWrap = style.wordWrap;
    Record(std::move(item), Rect{at.x + pad.left, at.y + pad.top, inner, measured.y}, Top().clip);
}

void Gui::CloseTo(std::size_t depth, const std::string& handler) {
    if (stack_.size() <= depth) return;
    Log::Warning("Gui: " + handler + " left " + std::to_string(stack_.size() - depth) + " area(s) or scroll view(s) open");
    while (stack_.size() > depth) {
        // Scroll views go through EndScrollView so that their content size is still stored for the
        // next pass.
        if (Top().isScroll)
            EndScrollView();
        else
            stack_.pop_back();
    }
}

} // namespace engine
