#pragma once

#include "engine/ui/UiDrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectOffset.h"

#include <functional>
#include <string>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace engine {

class UiService;

using GuiPadding = RectOffset;

// The look of an immediate-mode area or label.
struct GuiStyle {
    glm::vec4 background{0.0f}; // a flat colour behind an area; alpha 0 draws none
    GuiPadding padding;         // inner margin of an area, or around a label's text
    int fontSize = 14;
    bool wordWrap = false;
    glm::vec4 textColor{1.0f};
};

// The size of a text at a font size, wrapped to a width (0: no wrapping).
using TextMeasurer = std::function<glm::vec2(std::string_view text, int fontSize, float wrapWidth)>;

// An estimate for headless runs: each character half the font size wide, lines 1.2 font
// sizes high, wrapped at spaces; colour and style tags take no room. The frontend installs
// one that asks the font.
glm::vec2 EstimateTextSize(std::string_view text, int fontSize, float wrapWidth);

// The immediate-mode drawing pass. Components implementing GuiHandler are called once per
// gathered frame, in scene order, after the canvases; what they call is laid out top to
// bottom and recorded into the frame's draw list on top of everything else.
//
// Positions given here are screen pixels from the top left, y down; the recorded items use
// the draw list's convention. Areas and scroll views clip what lies inside them.
class Gui {
public:
    glm::vec2 screenSize() const;

    // An area at a rectangle of the enclosing area, with the style's background and padding.
    void BeginArea(Rect rect, const GuiStyle& style = {});
    void EndArea();
    // A scroll view of the given size at the next place of the layout. Gives the scroll
    // position to keep, clamped to the content laid out inside it last time and moved by any
    // drag over the view since.
    glm::vec2 BeginScrollView(glm::vec2 scrollPosition, glm::vec2 size);
    void EndScrollView();
    // A label as wide as the enclosing group, as high as its text.
    void Label(std::string_view text, const GuiStyle& style = {});

private:
    friend class UiService;
    Gui(UiService& ui, UiDrawList& out);
    // Closes, with a warning naming the handler, the groups a handler left open.
    void CloseTo(std::size_t depth, const std::string& handler);

    struct Group {
        glm::vec2 cursor{0.0f};  // where the next item goes
        glm::vec2 origin{0.0f};  // top left of the content
        float width = 0.0f;
        std::optional<Rect> clip; // y down
        bool isScroll = false;
        int scrollId = -1;
    };
    Group& Top() { return stack_.back(); }
    glm::vec2 Place(glm::vec2 size);
    void Record(UiDrawItem item, const Rect& topDown, const std::optional<Rect>& clip);
    Rect ToScreen(const Rect& topDown) const;

    UiService& ui_;
    UiDrawList& out_;
    std::vector<Group> stack_;
    int nextScroll_ = 0;
};

// A component that draws with the immediate-mode pass.
class GuiHandler {
public:
    virtual ~GuiHandler() = default;
    virtual void OnGui(Gui& gui) = 0;
};

} // namespace engine
