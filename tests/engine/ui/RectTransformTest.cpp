/*
 * Checks how anchors, pivot, size delta and anchored position become rectangles on the screen, and
 * how screen points map back to local ones. The tests build elements through the shared fixture,
 * change the transform, canvas or screen, and compare the results with numbers worked out by hand.
 * Screen coordinates start at the bottom left with y upwards, while local ones are measured from
 * the element's own pivot.
 */
#include "UiFixture.h"

#include <cmath>

namespace {

using engine::Rect;
using engine::RectTransform;
using test::ExpectNear;
using test::ExpectRect;

class RectMaths : public test::UiTest {};

// Hand-computed placements under a 1080 x 1920 canvas at scale 1, whose rectangle is
// (-540, -960, 1080, 1920) about its centre pivot.
TEST_F(RectMaths, AnchorsPivotsAndSizesPlaceTheRectangle) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect local;   // rect()
        Rect screen;  // the world corners' rectangle
    };
    // With both anchors at one point the size delta is the size itself; with anchors apart it is
    // added to the span between them, so the stretched case gives 1080 - 40 by 1920 - 40. In the
    // top left case the anchor is (0, 1920) on the screen, the pivot lands at (10, 1910), and 50
    // of height below it puts the bottom edge at 1860.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 100}, {-100, -50, 200, 100}, {540, 960, 200, 100}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {-520, -940, 1040, 1880}, {20, 20, 1040, 1880}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {0, -50, 100, 50}, {10, 1860, 100, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}, {-540, 0, 1080, 120}, {0, 30, 1080, 120}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {300, 200}, {-300, 0, 300, 200}, {240, 960, 300, 200}},
    };
    engine::GameObject& canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = Element(c.name, canvas, {0, 0}, {0, 0});
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        ExpectRect(rt.rect(), c.local);
        ExpectRect(rt.WorldRect(), c.screen);
        ExpectNear(rt.anchoredPosition(), c.anchored);
    }
}

TEST_F(RectMaths, CornersComeInOrderAndFollowNestedScaleAndRotation) {
    engine::GameObject& canvas = MakeCanvas();
    RectTransform& panel = Element("Panel", canvas, {100, 50}, {200, 100});
    panel.transform().SetLocalScale({2, 2, 1});
    // A child in the panel's bottom right corner: its reference point is the panel's
    // (100, -50); scaled twice about the panel's pivot at (640, 1010).
    RectTransform& badge = Element("Badge", panel.gameObject(), {0, 0}, {20, 10});
    // Anchors and pivot share the corner, so a zero anchored position lays the badge's bottom
    // right on the panel's: (640, 1010) + 2 * (100, -50) = (840, 910). Its 20 x 10 size inherits
    // the scale and covers 40 x 20 pixels.
    badge.SetAnchors({1, 0}, {1, 0});
    badge.SetPivot({1, 0});
    auto corners = badge.GetWorldCorners();
    ExpectNear(glm::vec2(corners[0]), {800, 910}); // bottom left
    ExpectNear(glm::vec2(corners[1]), {800, 930}); // top left
    ExpectNear(glm::vec2(corners[2]), {840, 930}); // top right
    ExpectNear(glm::vec2(corners[3]), {840, 910}); // bottom right
    // The inverse has to undo the parent's scale as well: (840, 930) is 20 pixels above the
    // badge's pivot, which is 10 of its own units.
    ExpectNear(badge.WorldToLocalPoint({840, 930}), {0, 10});
    ExpectNear(badge.WorldToLocalPoint({820, 920}), {-10, 5});

    // A quarter turn about z takes the panel's local (x, y) to (-y, x) about its pivot.
    panel.transform().SetLocalScale({1, 1, 1});
    panel.transform().SetLocalEulerAngles({0, 0, 90});
    // The bottom left corner (-100, -50) turns to (50, -100), and the pivot at (640, 1010) carries
    // it to (690, 910).
    ExpectNear(glm::vec2(panel.GetWorldCorners()[0]), {690, 910});
    ExpectNear(panel.WorldToLocalPoint({690, 910}), {-100, -50});
}

TEST_F(RectMaths, CanvasScaleFollowsTheScreen) {
    struct Case {
        const char* name;
        engine::CanvasScaleMode mode;
        float factor, match;
        glm::vec2 screen;
        float scale;
    };
    // On the square screen the width ratio is 1 and the height ratio 1080 / 1920 = 0.5625. A match
    // of 0.5 expects their geometric mean, 0.75, where a plain average would give 0.78125.
    const Case cases[] = {
        {"constant pixel size", engine::CanvasScaleMode::ConstantPixelSize, 2.0f, 0, {1080, 1920}, 2.0f},
        {"half the reference", engine::CanvasScaleMode::ScaleWithScreenSize, 1, 0.5f, {540, 960}, 0.5f},
        {"square screen, width", engine::CanvasScaleMode::ScaleWithScreenSize, 1, 0, {1080, 1080}, 1.0f},
        {"square screen, height", engine::CanvasScaleMode::ScaleWithScreenSize, 1, 1, {1080, 1080}, 0.5625f},
        {"square screen, between", engine::CanvasScaleMode::ScaleWithScreenSize, 1, 0.5f, {1080, 1080}, 0.75f},
    };
    engine::GameObject& root = MakeCanvas();
    auto& canvas = *root.GetComponent<engine::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    RectTransform& panel = Element("Panel", root, {100, 50}, {200, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.scaleMode = c.mode;
        canvas.scaleFactor = c.factor;
        canvas.matchWidthOrHeight = c.match;
        ui.SetScreenSize(c.screen);
        EXPECT_NEAR(canvas.ScaleFor(c.screen), c.scale, 1e-5f);
        // The canvas covers the screen whatever the scale.
        ExpectRect(root.GetComponent<RectTransform>()->WorldRect(), {0, 0, c.screen.x, c.screen.y});
        ExpectNear(root.GetComponent<RectTransform>()->rect().size(), c.screen / c.scale);
        glm::vec2 centre = c.screen * 0.5f;
        // Half the panel's size equals its anchored offset, (100, 50), so its bottom left corner
        // stays on the screen's centre at any scale and only the size varies.
        ExpectRect(panel.WorldRect(), {centre.x, centre.y, 200 * c.scale, 100 * c.scale});
        ExpectNear(panel.WorldToLocalPoint(centre + glm::vec2(200, 100) * c.scale), {100, 50});
    }
}

TEST_F(RectMaths, CodeMovesOfTheTransformBecomeTheAnchoredPosition) {
    engine::GameObject& canvas = MakeCanvas();
    RectTransform& corner = Element("Corner", canvas, {0, 0}, {100, 50});
    corner.SetAnchors({0, 1}, {0, 1});
    corner.SetPivot({0, 1});
    corner.SetAnchoredPosition({10, -10});
    // A tween writes the local position (about the canvas centre).
    corner.transform().SetLocalPosition({-500, 900, 0});
    // The anchor lies at (-540, 960) from the canvas centre, so (-500, 900) is 40 to the right of
    // it and 60 below.
    ExpectNear(corner.anchoredPosition(), {40, -60});
    ExpectRect(corner.WorldRect(), {40, 1810, 100, 50});
    EXPECT_EQ(corner.transform().localPosition(), glm::vec3(-500, 900, 0)) << "the written position stays exact";

    // A screen turned to landscape keeps the element at its corner.
    ui.SetScreenSize({1920, 1080});
    // The anchored (40, -60) is what persists: from the new top edge at 1080 the pivot drops to
    // 1020, and the bottom edge to 970.
    ExpectRect(corner.WorldRect(), {40, 970, 100, 50});
}

} // namespace
