#include "UiFixture.h"

#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/DirectionPad.h"
#include "engine/ui/OnScreenStick.h"

#include <cmath>

namespace {

using test::ExpectNear;

// A stick whose base (200 x 200, range 100) is centred at (200, 200) of a 1000 x 1000 screen.
class Controls : public test::UiTest {
protected:
    Controls() {
        ui.SetScreenSize({1000, 1000});
        canvas = &MakeCanvas();
        engine::Image& base = Box("Stick", *canvas, {-300, -300}, {200, 200});
        stick = &base.gameObject().AddComponent<engine::OnScreenStick>();
        stick->movementRange = 100;
        knob = &Box("Knob", base.gameObject(), {0, 0}, {80, 80}).gameObject();
        stick->knob = knob->GetComponent<engine::RectTransform>();
    }

    // What the avatar reads: the active device's left stick.
    glm::vec2 LeftStick() { return engine::InputService::Of(world).device().leftStick; }
    glm::vec2 BaseCentre() const { return engine::UiService::ScreenCenter(stick->gameObject()); }
    glm::vec2 KnobOffset() const { return knob->GetComponent<engine::RectTransform>()->anchoredPosition(); }

    engine::GameObject* canvas;
    engine::OnScreenStick* stick;
    engine::GameObject* knob;
};

TEST_F(Controls, AStickDragGivesTheLeftStickClampedToTheUnitCircle) {
    for (bool draggable : {false, true}) {
        SCOPED_TRACE(draggable ? "draggable" : "fixed");
        stick->draggable = draggable;
        ui.PointerDown(1, {200, 200});
        ExpectNear(LeftStick(), {0, 0});
        ui.PointerMove(1, {250, 200}); // half the range, at once: no drag threshold
        ExpectNear(LeftStick(), {0.5f, 0});
        ExpectNear(KnobOffset(), {50, 0});

        ui.PointerMove(1, {500, 600}); // 500 away, towards (0.6, 0.8)
        ExpectNear(LeftStick(), {0.6f, 0.8f});
        EXPECT_NEAR(glm::length(stick->value()), 1.0f, 1e-5f);
        ExpectNear(KnobOffset(), {60, 80});
        // With the option the base is pulled along to keep the finger at the range's edge.
        ExpectNear(BaseCentre(), draggable ? glm::vec2(440, 520) : glm::vec2(200, 200));

        ui.PointerMove(1, BaseCentre() + glm::vec2(-50, 0));
        ExpectNear(LeftStick(), {-0.5f, 0});

        ui.PointerUp(1, BaseCentre());
        ExpectNear(LeftStick(), {0, 0});
        ExpectNear(KnobOffset(), {0, 0});
        ExpectNear(BaseCentre(), {200, 200}); // the base goes back to its place
    }
}

TEST_F(Controls, AStickCanFeedTheRightStick) {
    stick->stick = engine::StickSide::Right;
    ui.PointerDown(1, {200, 200});
    ui.PointerMove(1, {200, 150});
    ExpectNear(engine::InputService::Of(world).device().rightStick, {0, -0.5f});
    ExpectNear(LeftStick(), {0, 0});
    ui.PointerUp(1, {200, 150});
    ExpectNear(engine::InputService::Of(world).device().rightStick, {0, 0});
}

// A finger on the free screen looks around: its motion within a frame works the right stick,
// the frame's end and the release centre it; one on a control leaves the right stick alone.
TEST_F(Controls, APressOnNoElementIsALookPadForTheRightStick) {
    auto right = [&] { return engine::InputService::Of(world).device().rightStick; };
    ui.lookPad().fullDeflectionPixels = 10.0f;
    world.StepFrames(1);
    ui.PointerDown(3, {700, 700});
    ui.PointerMove(3, {705, 702});
    ExpectNear(right(), {0.5f, 0.2f});
    ExpectNear(LeftStick(), {0, 0});
    world.StepFrames(1);
    ExpectNear(right(), {0, 0});  // held still
    ui.PointerMove(3, {600, 702});
    ExpectNear(right(), {-1, 0});
    ui.PointerUp(3, {600, 702});
    ExpectNear(right(), {0, 0});

    ui.PointerDown(4, {200, 200});  // on the stick
    ui.PointerMove(4, {250, 200});
    ExpectNear(right(), {0, 0});
    ExpectNear(LeftStick(), {0.5f, 0});
    ui.PointerDown(5, {800, 800});  // a second finger looks while the first walks
    ui.PointerMove(5, {803, 800});
    ExpectNear(right(), {0.3f, 0});
    ExpectNear(LeftStick(), {0.5f, 0});
    ui.PointerUp(5, {803, 800});
    ui.PointerUp(4, {250, 200});
}

TEST_F(Controls, TheRangeIsInCanvasUnits) {
    auto& c = *canvas->GetComponent<engine::Canvas>();
    c.scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    c.referenceResolution = {1000, 1000};
    ui.SetScreenSize({500, 500}); // half scale: the base's centre at (100, 100), 50 px of range
    ui.PointerDown(1, {100, 100});
    ui.PointerMove(1, {100, 125});
    ExpectNear(LeftStick(), {0, 0.5f});
    ui.PointerUp(1, {100, 125});
}

TEST_F(Controls, OneFingerHoldsTheStickWhileAnotherTapsAndHidingItCentresIt) {
    auto& jump = Box("Jump", *canvas, {300, -300}, {150, 150}).gameObject().AddComponent<engine::Button>();
    int jumps = 0;
    jump.onClick.Add([&] { ++jumps; });

    ui.PointerDown(1, {200, 200});
    ui.PointerMove(1, {200, 300});
    ui.PointerDown(2, {210, 210}); // a second finger on the stick is ignored
    ui.PointerMove(2, {100, 210});
    ExpectNear(LeftStick(), {0, 1});
    ui.PointerUp(2, {100, 210});
    ExpectNear(LeftStick(), {0, 1});
    ui.Tap({800, 200}, 3);
    EXPECT_EQ(jumps, 1);
    ExpectNear(LeftStick(), {0, 1});

    stick->gameObject().SetActive(false); // the control scheme switched while held
    ExpectNear(LeftStick(), {0, 0});
    EXPECT_FALSE(stick->IsHeld());
    ui.PointerUp(1, {200, 300});
    ExpectNear(LeftStick(), {0, 0});
}

TEST_F(Controls, TheDirectionPadGivesOneOfEightDirections) {
    // A 300 x 300 pad at the screen's centre; the dead zone is a quarter of its half size.
    auto& pad = Box("Pad", *canvas, {0, 0}, {300, 300}).gameObject().AddComponent<engine::DirectionPad>();
    const float d = std::sqrt(0.5f);
    struct Case {
        glm::vec2 offset, expected;
    };
    const Case cases[] = {
        {{120, 0}, {1, 0}},    {{0, 120}, {0, 1}},    {{-120, 0}, {-1, 0}},  {{0, -120}, {0, -1}},
        {{100, 100}, {d, d}},  {{-100, 100}, {-d, d}}, {{-100, -100}, {-d, -d}}, {{100, -100}, {d, -d}},
        {{-120, -30}, {-1, 0}}, {{30, 120}, {0, 1}},  {{10, 5}, {0, 0}},     {{-140, 40}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.offset.x << ", " << c.offset.y << ")");
        ui.PointerDown(1, glm::vec2(500, 500) + c.offset);
        ExpectNear(pad.value(), c.expected);
        ExpectNear(LeftStick(), c.expected);
        ui.PointerUp(1, glm::vec2(500, 500) + c.offset);
        ExpectNear(LeftStick(), {0, 0});
    }
    // Sliding the finger moves between regions, even off the pad.
    ui.PointerDown(1, {620, 500});
    ui.PointerMove(1, {520, 640});
    ExpectNear(LeftStick(), {0, 1});
    ui.PointerMove(1, {300, 700});
    ExpectNear(LeftStick(), {-d, d});
    ui.PointerUp(1, {300, 700});
    ExpectNear(LeftStick(), {0, 0});
}

} // namespace
