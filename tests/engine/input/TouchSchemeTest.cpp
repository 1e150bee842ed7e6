/*
 * Checks how held keys and look drags reach the two sticks of an input device. Key changes go in
 * through SetKey and show in the left stick at once, with no frame stepped in between, while a
 * LookPad turns drag motion into the right stick and clears it at the frame's end. Each test has
 * its own World and reaches the input service through it.
 */
#include "engine/core/Log.h"
#include "engine/input/InputService.h"
#include "engine/input/LookPad.h"

#include <gtest/gtest.h>

namespace {

using engine::InputService;
using engine::Key;
using engine::LookPad;
using engine::World;

class TouchScheme : public ::testing::Test {
protected:
    TouchScheme() { engine::Log::SetConsoleEnabled(false); }
    glm::vec2 left() const { return input.device().leftStick; }
    glm::vec2 right() const { return input.device().rightStick; }
    World world;
    // Bound from world, so world has to be declared above it: members are initialised in the order
    // of their declaration.
    InputService& input = InputService::Of(world);
};

TEST_F(TouchScheme, WasdAndTheArrowsSetTheLeftStickAtEachChange) {
    struct Case {
        std::vector<Key> held;
        glm::vec2 stick;
    };
    // Two keys at right angles give a stick of length 1, not (1, 1): each part is the square root
    // of a half, about 0.707.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{Key::W}, {0, 1}},
        {{Key::UpArrow}, {0, 1}},
        {{Key::S}, {0, -1}},
        {{Key::A}, {-1, 0}},
        {{Key::RightArrow}, {1, 0}},
        {{Key::W, Key::D}, {d, d}},
        {{Key::W, Key::S}, {0, 0}},
        {{Key::DownArrow, Key::LeftArrow}, {-d, -d}},
    };
    for (const Case& c : cases) {
        for (Key k : c.held) input.SetKey(k, true);
        EXPECT_NEAR(left().x, c.stick.x, 1e-6f);
        EXPECT_NEAR(left().y, c.stick.y, 1e-6f);
        for (Key k : c.held) input.SetKey(k, false);
        EXPECT_EQ(left(), glm::vec2(0));  // letting go of them all centres it
    }
}

TEST_F(TouchScheme, BetweenKeyChangesTheLeftStickIsLeftToTheControls) {
    input.device().SetLeftStick({0.3f, 0.4f});  // an on-screen stick
    input.SetKey(Key::Space, true);              // not a movement key
    world.StepFrames(3);
    EXPECT_EQ(left(), glm::vec2(0.3f, 0.4f));
    input.SetKey(Key::W, true);
    input.SetKey(Key::W, true);  // no change: a repeat
    input.device().SetLeftStick({0.1f, 0.0f});
    input.SetKey(Key::W, true);
    EXPECT_EQ(left(), glm::vec2(0.1f, 0.0f));
    // With the flag off, even a real key change leaves the stick alone; otherwise letting go of W
    // here would centre it.
    input.keysDriveLeftStick = false;
    input.SetKey(Key::W, false);
    EXPECT_EQ(left(), glm::vec2(0.1f, 0.0f));
}

TEST_F(TouchScheme, ALookDragFeedsItsMotionUntilTheFramesEndAndLetsGoOfTheStick) {
    LookPad pad;
    pad.fullDeflectionPixels = 10.0f;
    engine::InputDevice& device = input.device();
    pad.Move({50, 0}, device);  // no drag yet
    EXPECT_EQ(right(), glm::vec2(0));
    device.SetRightStick({0.2f, 0.2f});  // a script's value stands while no drag is on
    pad.EndFrame(device);
    EXPECT_EQ(right(), glm::vec2(0.2f, 0.2f));

    pad.Press();
    pad.Move({3, 1}, device);
    pad.Move({2, -3}, device);
    // The moves of one frame add up before the division: (3 + 2) / 10 = 0.5 and (1 - 3) / 10 =
    // -0.2.
    EXPECT_EQ(right(), glm::vec2(0.5f, -0.2f));
    pad.EndFrame(device);  // held still from here
    EXPECT_EQ(right(), glm::vec2(0));
    pad.Move({40, -40}, device);  // a fast flick: full deflection, no more
    // 40 / 10 would be 4. Each axis is limited to 1 by itself, so a diagonal flick gives (1, -1)
    // and not a vector of length 1.
    EXPECT_EQ(right(), glm::vec2(1, -1));
    pad.Release(device);
    EXPECT_EQ(right(), glm::vec2(0));
    EXPECT_FALSE(pad.dragging());
    pad.Move({4, 4}, device);
    EXPECT_EQ(right(), glm::vec2(0));
}

} // namespace
