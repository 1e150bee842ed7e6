/*
 * Tests two interface helpers on a 1000 x 1000 screen: a tab group that shows one page at a time,
 * and the functions that scroll a target to the middle of a scroll view. Each fixture builds its
 * widgets on the root canvas in its constructor; the tests then click, step frames or call the
 * helpers, and read back active pages, sprites and scroll positions. The scroll tests rest on one
 * relation: a distance in units divided by content size minus view size gives the change in
 * normalised position.
 */
#include "UiWorld.h"

#include "engine/ui/ScrollRect.h"
#include "game/foundation/TabButton.h"
#include "game/foundation/TabManager.h"
#include "game/foundation/UIExtensions.h"

#include <cmath>

namespace {

using engine::GameObject;

// Three tabs whose headers stand side by side at x = -300, 0 and 300, with their pages stacked in
// one place. The manager's two lists and the fixture's own two are filled in the same pass, so
// index i means the same tab in all four.
class Tabs : public test::UiWorld {
protected:
    Tabs() {
        GameObject& group = Element("Tabs", *canvas, {0, 0}, {900, 900}).gameObject();
        manager = &group.AddComponent<TabManager>();
        for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i);
            GameObject& header = Element("Header" + n, group, {-300.0f + 300.0f * i, 400}, {200, 80}).gameObject();
            auto& image = header.AddComponent<engine::Image>();
            auto& button = header.AddComponent<TabButton>();
            button.TabImage = &image;
            button.TabActiveSprite = "tab_on";
            button.TabDeActiveSprite = "tab_off";
            GameObject& page = Element("Page" + n, group, {0, -50}, {900, 700}).gameObject();
            button.TabContent = &page;
            manager->ContentList.emplace_back(&page);
            manager->TabButtonList.emplace_back(&button);
            images.push_back(&image);
            pages.push_back(&page);
        }
    }

    // Checks closed tabs as well as the open one, so a page left showing or a header left lit is
    // caught too.
    void ExpectOpen(int open) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pages[i]->activeSelf(), i == open);
            EXPECT_EQ(images[i]->sprite, i == open ? "tab_on" : "tab_off");
        }
    }

    TabManager* manager = nullptr;
    std::vector<engine::Image*> images;
    std::vector<GameObject*> pages;
};

TEST_F(Tabs, TheGroupOpensTabZeroBeforeItsFirstFrameAndAClickOpensAnother) {
    // No tab has been chosen by the test; one frame is enough for the group to open its own first
    // tab.
    world.StepFrames(1);
    ExpectOpen(0);
    EXPECT_EQ(ui.Click("Header2"), engine::PointerResult::Done);
    ExpectOpen(2);
    manager->ActiveTab(1);
    ExpectOpen(1);
}

TEST_F(Tabs, ATabOutsideTheListIsRefusedAndChangesNothing) {
    world.StepFrames(1);
    engine::LogCapture log;
    // 3 is the first index past the end and -1 the one before the start. After both, tab 0 must
    // still be open: a refusal may not close the current page first.
    manager->ActiveTab(3);
    manager->ActiveTab(-1);
    ExpectOpen(0);
    EXPECT_TRUE(log.Contains("TabManager on \"Tabs\" has no tab 3"));
}

// A 200 x 100 view at the centre of a 1000 x 1000 screen holding 600 x 400 content, centred
// at first (position 0.5 on both axes): 400 to scroll across, 300 down.
class ScrollCentring : public test::UiWorld {
protected:
    ScrollCentring() {
        GameObject& view = Element("View", *canvas, {0, 0}, {200, 100}).gameObject();
        view.AddComponent<engine::Image>();
        scroll = &view.AddComponent<engine::ScrollRect>();
        content = &Element("Content", view, {0, 0}, {600, 400});
        scroll->content = content;
    }
    // Adds a 50 x 50 target; its place is measured from the content's centre, with y upwards.
    engine::RectTransform& Slot(glm::vec2 inContent) { return Element("Slot", content->gameObject(), inContent, {50, 50}); }

    engine::ScrollRect* scroll;
    engine::RectTransform* content;
};

TEST_F(ScrollCentring, TheTargetsCentreMeetsTheViewsCentreAsFarAsTheRangeAllows) {
    struct Case {
        const char* name;
        UIExtensions::Axis axis;
        float start;
        glm::vec2 slot;   // the slot's centre from the content's centre
        float position;   // expected normalised position on the axis
    };
    // A slot 100 right of the content's centre needs 100 of the 400 units of travel, so 0.5 +
    // 100/400 = 0.75. At 290 the sum is 1.225 and is held at 1. On the vertical axis 0.5 + 50/300
    // is two thirds and 0.5 - 120/300 is 0.1. The start has no part in these sums, and it varies
    // to show that.
    const Case cases[] = {
        {"already centred", UIExtensions::Axis::Horizontal, 0.5f, {0, 0}, 0.5f},
        {"right of centre", UIExtensions::Axis::Horizontal, 0.0f, {100, 0}, 0.75f},
        {"left of centre", UIExtensions::Axis::Horizontal, 1.0f, {-100, 0}, 0.25f},
        {"near the right end: clamped", UIExtensions::Axis::Horizontal, 0.5f, {290, 0}, 1.0f},
        {"near the left end: clamped", UIExtensions::Axis::Horizontal, 0.5f, {-290, 0}, 0.0f},
        {"above centre", UIExtensions::Axis::Vertical, 0.0f, {0, 50}, 2.0f / 3.0f},
        {"below centre", UIExtensions::Axis::Vertical, 0.5f, {0, -120}, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both axes get the same start, which gives the untouched axis a known value to be
        // compared with.
        scroll->SetNormalizedPosition({c.start, c.start});
        engine::RectTransform& slot = Slot(c.slot);
        UIExtensions::ScrollToCenter(*scroll, slot, c.axis);
        bool vertical = c.axis == UIExtensions::Axis::Vertical;
        EXPECT_NEAR(vertical ? scroll->verticalNormalizedPosition() : scroll->horizontalNormalizedPosition(), c.position,
                    1e-4f);
        EXPECT_NEAR(vertical ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition(), c.start,
                    1e-4f)
            << "the other axis is left alone";
        // Takes this case's slot away before the next one adds its own under the same name.
        world.Destroy(&slot.gameObject());
        world.StepFrames(1);
    }
}

// The mend: with nothing to scroll the fraction would divide by zero.
TEST_F(ScrollCentring, ContentNoLongerThanTheViewLeavesThePositionAlone) {
    // The first size equals the view, a range of 0; the second is smaller, a range of -50 across
    // and -20 down. Neither may be used as a divisor.
    for (glm::vec2 size : {glm::vec2(200, 100), glm::vec2(150, 80)}) {
        SCOPED_TRACE(size.x);
        content->SetSizeDelta(size);
        // The position in units is compared, because the normalised one is itself a fraction of
        // the range that has vanished here.
        glm::vec2 before = content->anchoredPosition();
        engine::RectTransform& slot = Slot({60, 30});
        UIExtensions::ScrollToCenter(*scroll, slot, UIExtensions::Axis::Horizontal);
        UIExtensions::ScrollToCenter(*scroll, slot, UIExtensions::Axis::Vertical);
        EXPECT_EQ(content->anchoredPosition(), before);
        EXPECT_TRUE(std::isfinite(scroll->horizontalNormalizedPosition()));
        EXPECT_EQ(UIExtensions::NormalizeScrollDistance(*scroll, 0, 30.0f), 0.0f);
    }
}

TEST_F(ScrollCentring, BoundsAreTakenInTheTargetsSpace) {
    engine::RectTransform& slot = Slot({100, 50});
    UIExtensions::Bounds box = UIExtensions::TransformBoundsTo(&slot, scroll->transform());
    // The content still sits centred in the view, so the slot's offset in the content is also its
    // offset in the view's space. Extents are half sizes: 50 wide gives 25.
    EXPECT_NEAR(box.center.x, 100.0f, 1e-3f);
    EXPECT_NEAR(box.center.y, 50.0f, 1e-3f);
    EXPECT_NEAR(box.extents.x, 25.0f, 1e-3f);
    EXPECT_NEAR(box.extents.y, 25.0f, 1e-3f);

    // A missing source gives an empty box at the origin instead of failing.
    UIExtensions::Bounds none = UIExtensions::TransformBoundsTo(nullptr, scroll->transform());
    EXPECT_EQ(none.center, glm::vec3(0));
    EXPECT_EQ(none.extents, glm::vec3(0));
    // Axis 0 is horizontal and 1 vertical: 100/400 = 0.25 and 150/300 = 0.5.
    EXPECT_NEAR(UIExtensions::NormalizeScrollDistance(*scroll, 0, 100.0f), 0.25f, 1e-5f);
    EXPECT_NEAR(UIExtensions::NormalizeScrollDistance(*scroll, 1, 150.0f), 0.5f, 1e-5f);
}

} // namespace
