#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using test::ExpectNear;

// A 200 x 100 viewport at the centre of a 1000 x 1000 screen (x 400..600, y 450..550)
// holding 600 x 400 content: 400 to scroll across, 300 down.
class Scrolling : public test::UiTest {
protected:
    Scrolling() {
        ui.SetScreenSize({1000, 1000});
        engine::GameObject& canvas = MakeCanvas();
        engine::Image& view = Box("View", canvas, {0, 0}, {200, 100});
        view.gameObject().AddComponent<engine::RectMask>();
        scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
        content = &Element("Content", view.gameObject(), {0, 0}, {600, 400});
        scroll->content = content;
        scroll->onValueChanged.Add([this](glm::vec2 p) { heard.push_back(p); });
    }

    engine::ScrollRect* scroll;
    engine::RectTransform* content;
    std::vector<glm::vec2> heard;
};

TEST_F(Scrolling, NormalisedPositionsPutTheContentEdgesOnTheViewportEdges) {
    struct Case {
        float position;
        float left, bottom; // where the content's start edges land
    };
    const Case cases[] = {
        {0.0f, 400, 450},   // start edges on the viewport's start edges
        {0.5f, 200, 300},   // centres meet: 500 - 300, 500 - 200
        {1.0f, 0, 150},     // end edges on its end edges: right at 600, top at 550
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        scroll->SetNormalizedPosition({c.position, c.position});
        engine::Rect r = content->WorldRect();
        EXPECT_NEAR(r.x, c.left, 1e-3f);
        EXPECT_NEAR(r.y, c.bottom, 1e-3f);
        ExpectNear(scroll->normalizedPosition(), {c.position, c.position}, 1e-5f);
    }
    scroll->SetHorizontalNormalizedPosition(0.25f);
    scroll->SetVerticalNormalizedPosition(2.0f); // clamped
    ExpectNear(scroll->normalizedPosition(), {0.25f, 1.0f}, 1e-5f);
    scroll->SetNormalizedPosition({NAN, 0.0f});
    ExpectNear(scroll->normalizedPosition(), {0.25f, 1.0f}, 1e-5f); // a position that is not a number is refused
}

TEST_F(Scrolling, DraggingMovesTheContentWithTheFingerAndStopsAtTheEnds) {
    scroll->SetNormalizedPosition({0, 0});
    heard.clear();
    ui.Drag({500, 500}, {400, 500}); // the content follows the finger 100 to the left
    ExpectNear(scroll->normalizedPosition(), {0.25f, 0});
    ASSERT_FALSE(heard.empty());
    ExpectNear(heard.back(), {0.25f, 0});

    ui.Drag({500, 500}, {-1500, 100}); // far past both ends: left shows the right end, down the top
    ExpectNear(scroll->normalizedPosition(), {1, 1});

    scroll->vertical = false;
    ui.Drag({500, 460}, {500, 540});
    ExpectNear(scroll->normalizedPosition(), {1, 1}); // an axis that is switched off stays
    scroll->vertical = true;
    ui.Drag({500, 460}, {500, 540});
    ExpectNear(scroll->normalizedPosition(), {1, 1 - 80.0f / 300.0f});
    ui.Drag({500, 540}, {500, 340});
    ExpectNear(scroll->normalizedPosition(), {1, 1});
}

TEST_F(Scrolling, ContentNoLongerThanTheViewportDoesNotScroll) {
    content->SetSizeDelta({150, 100});
    glm::vec2 before = content->anchoredPosition();
    scroll->SetNormalizedPosition({1, 1});
    ui.Drag({500, 500}, {420, 470});
    ExpectNear(content->anchoredPosition(), before);
    ExpectNear(scroll->normalizedPosition(), {0, 0});
}

TEST_F(Scrolling, ADragOverAButtonScrollsInsteadOfClickingAndHiddenItemsTakeNothing) {
    engine::Image& item = Box("Item", content->gameObject(), {-250, 0}, {100, 80});
    auto& button = item.gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    scroll->SetNormalizedPosition({0, 0.5f}); // the item sits at x 400..500
    ui.Tap({450, 500});
    EXPECT_EQ(clicks, 1);
    ui.Drag({450, 500}, {400, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 50.0f / 400.0f, 1e-4f);

    scroll->SetNormalizedPosition({1, 0.5f}); // the item is out of view, left of x 400
    EXPECT_EQ(ui.Click("Item"), engine::PointerResult::Blocked) << "its centre lies outside the mask";
    EXPECT_EQ(clicks, 1);
}

} // namespace
