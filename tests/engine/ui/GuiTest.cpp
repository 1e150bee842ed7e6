#include "UiFixture.h"

#include "engine/ui/Gui.h"

#include <algorithm>

namespace {

using engine::UiDrawKind;
using engine::Gui;
using engine::GuiStyle;
using test::ExpectRect;

// A log box like the on-screen debug log: an area in the top left with a padded dark
// background, a scroll view inside it, one label per line.
class LogBox final : public engine::Component, public engine::GuiHandler {
public:
    std::vector<std::string> lines;
    glm::vec2 scroll{0.0f};
    glm::vec2 asked{0.0f};
    bool leaveOpen = false;

    void OnGui(Gui& gui) override {
        glm::vec2 screen = gui.screenSize();
        float width = std::max(300.0f, 0.35f * screen.x), height = std::max(150.0f, 0.35f * screen.y);
        GuiStyle box;
        box.background = {0.1f, 0.1f, 0.1f, 0.75f};
        box.padding = {10, 10, 10, 10};
        GuiStyle text;
        text.fontSize = std::max(12, static_cast<int>(screen.y) / 60);
        text.wordWrap = true;
        gui.BeginArea({10, 10, width, height}, box);
        asked = scroll;
        scroll = gui.BeginScrollView(scroll, {width - 20, height - 20});
        for (const std::string& line : lines) gui.Label(line, text);
        if (leaveOpen) return;
        gui.EndScrollView();
        gui.EndArea();
    }
};

class ImmediateMode : public test::UiTest {
protected:
    ImmediateMode() : log(world.CreateObject("DebugScreenHelper").AddComponent<LogBox>()) {}
    LogBox& log;
};

TEST_F(ImmediateMode, AreasScrollViewsAndLabelsAreRecordedOnTopInScreenSpace) {
    MakeCanvas().AddComponent<engine::Image>(); // a full-screen canvas image beneath
    log.lines = {"[00:00:01] <color=#FFFF00>ready</color>", "[00:00:02] loaded"};
    engine::UiDrawList list = ui.Gather();
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_EQ(list.items[0].name, "Canvas") << "canvases first, the immediate-mode pass on top";

    // On 1080 x 1920 the box is 378 x 672 at (10, 10) from the top left.
    const engine::UiDrawItem& box = list.items[1];
    EXPECT_EQ(box.kind, UiDrawKind::Quad);
    EXPECT_EQ(box.color, glm::vec4(0.1f, 0.1f, 0.1f, 0.75f));
    ExpectRect(box.bounds, {10, 1920 - 10 - 672, 378, 672});

    // Labels are 32 px text, 38.4 px a line, stacked from the padded top left, clipped to
    // the scroll view.
    const engine::UiDrawItem& first = list.items[2];
    const engine::UiDrawItem& second = list.items[3];
    EXPECT_EQ(first.kind, UiDrawKind::Text);
    EXPECT_EQ(first.text, "[00:00:01] <color=#FFFF00>ready</color>");
    EXPECT_EQ(first.fontSize, 32);
    EXPECT_TRUE(first.wordWrap);
    ExpectRect(first.bounds, {20, 1920 - 20 - 38.4f, 358, 38.4f});
    ExpectRect(second.bounds, {20, 1920 - 20 - 2 * 38.4f, 358, 38.4f});
    ASSERT_TRUE(second.clip);
    ExpectRect(*second.clip, {20, 1920 - 20 - 652, 358, 652});
}

TEST_F(ImmediateMode, TheScrollPositionStaysWithinTheContentAndFollowsADrag) {
    ui.SetScreenSize({600, 400}); // a 300 x 150 box, a 280 x 130 view, 12 px text, 14.4 px lines
    for (int i = 0; i < 15; ++i) log.lines.push_back("line " + std::to_string(i));
    const float content = 15 * 14.4f;

    log.scroll = {0, 1000};
    ui.Gather();
    EXPECT_EQ(log.scroll, glm::vec2(0, 0)) << "nothing was laid out yet";
    log.scroll = {0, 1000};
    ui.Gather();
    EXPECT_NEAR(log.scroll.y, content - 130, 1e-3f);

    log.scroll = {0, 0};
    ui.Gather();
    // Dragging up over the view scrolls further down the lines; the canvas hears nothing.
    ui.Drag({100, 300}, {100, 340});
    ui.Gather();
    EXPECT_NEAR(log.scroll.y, 40, 1e-3f);
    ui.Drag({100, 260}, {100, 600});
    ui.Gather();
    EXPECT_NEAR(log.scroll.y, content - 130, 1e-3f);

    ui.Drag({500, 100}, {500, 300}); // outside the box
    ui.Gather();
    EXPECT_NEAR(log.scroll.y, content - 130, 1e-3f);
}

TEST_F(ImmediateMode, GroupsLeftOpenAreClosedWithAWarning) {
    engine::LogCapture capture;
    log.lines = {"one"};
    log.leaveOpen = true;
    engine::UiDrawList list = ui.Gather();
    EXPECT_EQ(list.items.size(), 2u);
    EXPECT_TRUE(capture.Contains("left 2 area(s) or scroll view(s) open"));
}

TEST(TextEstimate, TagsTakeNoRoomAndLinesWrapAtSpaces) {
    struct Case {
        const char* text;
        int size;
        float wrap;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {"<color=#FF0000>abc</color>", 10, 0, {15, 12}},
        {"aaaa bbbb cccc", 10, 50, {45, 24}},       // ten characters a line
        {"aaaa bbbb cccc", 10, 0, {70, 12}},
        {"abcdefghijklmnopqrstuvwxy", 10, 50, {50, 36}}, // a long word breaks
        {"one\ntwo three", 10, 0, {45, 24}},
        {"", 10, 0, {0, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::ExpectNear(engine::EstimateTextSize(c.text, c.size, c.wrap), c.expected);
    }
}

} // namespace
