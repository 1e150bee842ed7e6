/*
 * Builds small widget trees on a test canvas and checks what sliders, filled images, masks and
 * text report back. Each test takes elements from the UiTest helpers, changes them through their
 * setters or through simulated pointer events on ui, and then reads the value, the world rectangle
 * or the gathered draw list. The canvas is 1080 by 1920, so an element placed at {0, 0} is centred
 * on (540, 960), and the expected rectangles follow from that.
 */
#include "UiFixture.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

using test::ExpectRect;

class Widgets : public test::UiTest {
protected:
    Widgets() : canvas(MakeCanvas()) {}
    engine::GameObject& canvas;
};

TEST_F(Widgets, SliderValueIsClampedAndRoundedWhenWhole) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // A value has to end up both in range and, if asked, whole. 2.6 in [0.5, 2.5] shows why the
    // two interact: rounding alone gives 3, which is past the maximum, so the answer is 2. NAN
    // falls back to the minimum.
    const Case cases[] = {
        {0, 10, false, 15, 10},   {0, 10, false, -3, 0},   {0, 10, false, 2.5f, 2.5f}, {0, 10, true, 3.6f, 4},
        {0, 10, true, 9.7f, 10},  {0.5f, 2.5f, true, 0.6f, 1}, {0.5f, 2.5f, true, 2.6f, 2}, {0, 1, false, NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set << " in [" << c.min << ", " << c.max << "]" << (c.whole ? " whole" : ""));
        auto& slider = Element("Slider", canvas, {0, 0}, {400, 40}).gameObject().AddComponent<engine::Slider>();
        // The range and the whole flag go in before the value, so SetValue itself has to do the
        // clamping and rounding. Each case adds a new slider, so no value carries over.
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected);
    }
}

TEST_F(Widgets, SliderNotifiesChangesOnlyAndSilentSetsDoNot) {
    auto& slider = Element("Slider", canvas, {0, 0}, {400, 40}).gameObject().AddComponent<engine::Slider>();
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float v) { heard.push_back(v); });
    slider.SetValue(0.25f);
    slider.SetValue(0.25f); // no change
    slider.SetValueWithoutNotify(0.75f);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    slider.SetValue(4.0f);  // clamped to 1
    slider.SetMaxValue(0.5f); // re-clamped to the new range
    // The silent 0.75 is absent, while lowering the maximum below the current 1 does notify. Exact
    // comparison works because these values have exact binary forms.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 0.5f}));
}

TEST_F(Widgets, DraggingASliderSetsItsValueAndPlacesFillAndHandle) {
    auto& rt = Element("Slider", canvas, {0, 0}, {400, 40});
    rt.gameObject().AddComponent<engine::Image>();
    auto& slider = rt.gameObject().AddComponent<engine::Slider>();
    slider.SetMaxValue(10);
    auto& fill = Element("Fill", rt.gameObject(), {0, 0}, {0, 0});
    // Anchors from corner to corner stretch the fill with its parent, so its own size of zero adds
    // nothing.
    fill.SetAnchors({0, 0}, {1, 1});
    auto& handle = Element("Handle", rt.gameObject(), {0, 0}, {20, 40});
    slider.fillRect = &fill;
    slider.handleRect = &handle;

    // The slider spans x 340 to 740 on the screen.
    ui.PointerDown(0, {440, 960});
    // (440 - 340) / 400 is 0.25 of the track, and 0.25 of the 0 to 10 range is 2.5. The move below
    // works the same way: 303 / 400 * 10 = 7.575.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    ui.PointerMove(0, {643, 960}); // follows from the first move, no threshold
    EXPECT_NEAR(slider.value(), 7.575f, 1e-4f);
    ui.PointerMove(0, {900, 960}); // past the end
    ui.PointerUp(0, {900, 960});
    EXPECT_FLOAT_EQ(slider.value(), 10);
    slider.SetValue(5);
    // Value 5 is half the range, so the fill covers 200 of 400 units from the left edge, and the
    // 20 wide handle is centred on x 540, starting at 530.
    ExpectRect(fill.WorldRect(), {340, 940, 200, 40});
    ExpectRect(handle.WorldRect(), {530, 940, 20, 40});

    slider.interactable = false;
    // x 340 is the left end of the track, so a slider that still listened would drop to 0.
    ui.Tap({340, 960});
    EXPECT_FLOAT_EQ(slider.value(), 5) << "a slider that is not interactable ignores the pointer";
}

TEST_F(Widgets, FillAmountStaysWithinZeroAndOne) {
    engine::Image& ring = Box("Ring", canvas, {0, 0}, {100, 100});
    ring.type = engine::ImageType::Filled;
    // The spelled-out std::pair in the first entry fixes the element type for the bare braces
    // after it. NAN needs its own case because it fails every comparison and can slip through a
    // plain minimum and maximum check.
    for (auto [set, expected] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}}) {
        ring.SetFillAmount(set);
        EXPECT_FLOAT_EQ(ring.fillAmount(), expected) << set;
    }
    ring.SetFillAmount(0.25f);
    engine::UiDrawList list = ui.Gather();
    // A fatal assert, since the lines below index the list. The canvas adds no item of its own.
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].kind, engine::UiDrawKind::Fill);
    EXPECT_EQ(list.items[0].fillMethod, engine::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(list.items[0].fillAmount, 0.25f);
}

TEST_F(Widgets, TheDrawListGivesEachGraphicItsCornersColourAndClip) {
    engine::Image& panel = Box("Panel", canvas, {0, 0}, {200, 100});
    panel.color = {0.1f, 0.1f, 0.1f, 0.75f};
    panel.gameObject().AddComponent<engine::RectMask>();
    // The icon is centred on x 630 and spans 610 to 650, so its last 10 units stick out of the
    // panel, which ends at 640. The clip and raycast checks below depend on that overhang.
    engine::Image& icon = Box("Icon", panel.gameObject(), {90, 0}, {40, 40});
    icon.sprite = "coin";
    auto& label = Element("Title", panel.gameObject(), {0, 0}, {200, 50}).gameObject().AddComponent<engine::Text>();
    label.text = "<color=#FF0000>GOLD</color> 12";
    label.fontSize = 32;
    label.alignment = engine::TextAlignment::MiddleCenter;
    icon.transform().SetLocalEulerAngles({0, 0, 90});

    engine::UiDrawList list = ui.Gather();
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.screenSize, glm::vec2(1080, 1920));
    const engine::UiDrawItem& box = list.items[0];
    EXPECT_EQ(box.kind, engine::UiDrawKind::Quad);
    EXPECT_EQ(box.color, glm::vec4(0.1f, 0.1f, 0.1f, 0.75f));
    ExpectRect(box.bounds, {440, 910, 200, 100});
    EXPECT_FALSE(box.clip) << "a mask clips what lies inside it, not itself";

    const engine::UiDrawItem& coin = list.items[1];
    EXPECT_EQ(coin.kind, engine::UiDrawKind::Image);
    EXPECT_EQ(coin.sprite, "coin");
    test::ExpectNear(coin.corners[0], {650, 940}); // turned a quarter: bottom left at (+20, -20)
    ASSERT_TRUE(coin.clip);
    ExpectRect(*coin.clip, {440, 910, 200, 100});

    const engine::UiDrawItem& text = list.items[2];
    EXPECT_EQ(text.kind, engine::UiDrawKind::Text);
    EXPECT_EQ(text.text, "<color=#FF0000>GOLD</color> 12") << "colour tags stay verbatim";
    EXPECT_EQ(text.fontSize, 32);
    EXPECT_EQ(text.alignment, engine::TextAlignment::MiddleCenter);

    // Masked parts neither draw nor catch the pointer outside the mask.
    EXPECT_EQ(ui.Raycast({645, 960}), nullptr);
    // x 645 is inside the icon but beyond the mask edge at 640, while 635 is inside both. The
    // label also covers 635 and comes later in the draw list, yet the icon is hit, so this text
    // lets the pointer through.
    EXPECT_EQ(ui.Raycast({635, 960}), &icon.gameObject());
}

} // namespace
