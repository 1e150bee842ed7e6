/*
 * Tests an on-screen log that is switched by a static flag and drawn in the immediate-mode UI
 * pass. With the flag off, logging leaves no trace. With it on, the first logged line brings a
 * helper object into the world, which holds the lines, outlives scene changes and draws a box
 * followed by text. The tests log through the static functions, then look at the helper's list or
 * at the gathered draw items.
 */
#include "UiWorld.h"

#include "engine/core/Ticks.h"
#include "game/foundation/DebugScreen.h"

namespace {

using engine::UiDrawKind;
using Helper = DebugScreen::DebugScreenHelper;

class DebugLog : public test::UiWorld {
protected:
    DebugLog() : UiWorld({1080.0f, 1920.0f}) {
        // The stub loader reports success without adding anything, so a test can change scene by
        // name with no scene data behind it.
        world.SetSceneLoader([](engine::World&, engine::Scene&, const std::string&, std::string&) { return true; });
    }
    // The switch is static and outlives the fixture. Left on, it would break the test that expects
    // logging to do nothing by default.
    ~DebugLog() override { DebugScreen::SetOverlayOn(false); }

    std::vector<engine::UiDrawItem> Drawn() {
        std::vector<engine::UiDrawItem> items;
        for (auto& item : ui.Gather().items)
            if (item.name.empty()) items.push_back(item);  // only the immediate-mode pass
        return items;
    }
};

TEST_F(DebugLog, AsBuiltNothingIsLoggedCreatedOrDrawn) {
    DebugScreen::Log("app open ad loaded", DebugScreen::green);
    DebugScreen::Log("plain");
    DebugScreen::Clear();
    EXPECT_EQ(DebugScreen::Helper(), nullptr);
    EXPECT_EQ(world.FindObject("DebugScreenHelper"), nullptr);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DebugLog, TheNewestFifteenLinesAreKeptAndClearEmptiesThem) {
    DebugScreen::SetOverlayOn(true);
    for (int i = 1; i <= 16; ++i) DebugScreen::Log("line " + std::to_string(i));
    Helper* helper = DebugScreen::Helper();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->gameObject().name(), "DebugScreenHelper");
    ASSERT_EQ(helper->logs.size(), 15u);
    EXPECT_EQ(helper->logs.front().text, "line 2");
    EXPECT_EQ(helper->logs.back().text, "line 16");
    EXPECT_EQ(helper->logs.back().color, DebugScreen::white);

    DebugScreen::Clear();
    EXPECT_TRUE(helper->logs.empty());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DebugLog, OneOverlayServesTheWholeRun) {
    DebugScreen::SetOverlayOn(true);
    DebugScreen::Log("before", DebugScreen::cyan);
    Helper* helper = DebugScreen::Helper();
    ASSERT_TRUE(world.LoadSceneNow("MenuScene"));
    DebugScreen::Log("after", DebugScreen::red);
    EXPECT_EQ(DebugScreen::Helper(), helper) << "it survives the scene change";
    ASSERT_EQ(helper->logs.size(), 2u);
    EXPECT_EQ(world.FindAll<Helper>().size(), 1u);
}

TEST_F(DebugLog, StampsAreHoursMinutesAndSecondsOfGameTimeWithoutDays) {
    struct Case {
        float seconds;
        const char* stamp;
    };
    // 3725 s is 1 h, 2 min and 5 s. 90061 s is a day of 86400 s plus 3661 s, and the day is
    // dropped, which leaves 01:01:01.
    const Case cases[] = {{0.0f, "00:00:00"}, {59.0f, "00:00:59"}, {3725.0f, "01:02:05"},
                          {86399.0f, "23:59:59"}, {90061.0f, "01:01:01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        EXPECT_EQ(Helper::FormatTime(c.seconds), c.stamp);
    }

    DebugScreen::SetOverlayOn(true);
    // A single step moves game time to 3725 s, so the logged line carries the same stamp as the
    // third case above.
    world.Step(engine::TicksFromSeconds(3725.0));
    DebugScreen::Log("consent shown", DebugScreen::yellow);
    std::vector<engine::UiDrawItem> items = Drawn();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].kind, UiDrawKind::Text);
    EXPECT_EQ(items[1].text, "[01:02:05] consent shown");
    EXPECT_EQ(items[1].color, DebugScreen::yellow);
}

TEST_F(DebugLog, TheBoxAndTheFontFollowTheScreenSize) {
    struct Case {
        glm::vec2 screen;
        engine::Rect box;  // screen pixels, y up
        int fontSize;
    };
    // The box sits 10 pixels in from the top left, and with y up its lower edge is at 1920 - 10 -
    // 672 = 1238. On the large screen 378 by 672 is 35% of each side. On the small one 35% would
    // be 210 by 140, but 300 by 150 is expected, with a font size of 12.
    const Case cases[] = {
        {{1080, 1920}, {10, 1920 - 10 - 672, 378, 672}, 32},
        {{600, 400}, {10, 400 - 10 - 150, 300, 150}, 12},
    };
    DebugScreen::SetOverlayOn(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.y);
        ui.SetScreenSize(c.screen);
        DebugScreen::Log("line");
        // Styles are made once, on the first pass that has lines: a fresh helper per screen.
        std::vector<engine::UiDrawItem> items = Drawn();
        ASSERT_GE(items.size(), 2u);
        EXPECT_EQ(items[0].kind, UiDrawKind::Quad);
        EXPECT_EQ(items[0].color, glm::vec4(0.1f, 0.1f, 0.1f, 0.75f));
        EXPECT_NEAR(items[0].bounds.x, c.box.x, 1e-3f);
        EXPECT_NEAR(items[0].bounds.y, c.box.y, 1e-3f);
        EXPECT_NEAR(items[0].bounds.width, c.box.width, 1e-3f);
        EXPECT_NEAR(items[0].bounds.height, c.box.height, 1e-3f);
        EXPECT_EQ(items[1].fontSize, c.fontSize);
        EXPECT_TRUE(items[1].wordWrap);
        // Without the old helper the next Log call has to make a new one, whose styles are then
        // built for the next screen size.
        world.Destroy(&DebugScreen::Helper()->gameObject());
        world.StepFrames(1);
    }
}

} // namespace
