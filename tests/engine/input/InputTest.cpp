/*
 * Drives the input service of a world directly and checks what game code reads through the static
 * Input calls. State is set between frames or from inside an update, then the world is stepped so
 * that presses and releases become edges lasting one frame. Components record what they see during
 * their updates, while other tests read the state after the step. The static calls answer for the
 * current world, which stepping or an explicit call selects.
 */
#include "engine/core/Log.h"
#include "engine/input/InputService.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::InputService;
using engine::Key;
using engine::World;

// Writes what the class-level input reads in each update, one line a frame.
class Watcher : public engine::Component {
public:
    // One entry per update, in frame order; an empty string means that W was idle in that frame.
    std::vector<std::string> seen;
    void OnUpdate() override {
        std::string line;
        if (Input::GetKeyDown(Key::W)) line += "down ";
        if (Input::GetKey(Key::W)) line += "held ";
        if (Input::GetKeyUp(Key::W)) line += "up ";
        seen.push_back(line);
    }
};

class InputFixture : public ::testing::Test {
protected:
    InputFixture() { engine::Log::SetConsoleEnabled(false); }
    World world;
    // Must stay below the world, because members are initialised in order of declaration and this
    // reference is obtained from it.
    InputService& input = InputService::Of(world);
};

using Frames = std::vector<std::string>;

TEST_F(InputFixture, AKeyIsDownInTheFrameAfterItWasPressedAndOnlyThen) {
    auto& w = world.CreateObject("w").AddComponent<Watcher>();
    world.StepFrames(1);
    input.SetKey(Key::W, true);  // between frames: belongs to the next one
    world.StepFrames(2);
    input.SetKey(Key::W, false);
    world.StepFrames(2);
    // Frame 1 runs before the press, frame 2 sees the edge and the hold, frame 3 the hold alone,
    // frame 4 the release, and frame 5 nothing.
    EXPECT_EQ(w.seen, (Frames{"", "down held ", "held ", "up ", ""}));
}

TEST_F(InputFixture, ATapBetweenTwoFramesIsNotLost) {
    auto& w = world.CreateObject("w").AddComponent<Watcher>();
    world.StepFrames(1);
    input.SetKey(Key::W, true);
    input.SetKey(Key::W, false);
    world.StepFrames(2);
    // Both edges land in the same frame, but "held" is missing because the key is already up when
    // the frame runs.
    EXPECT_EQ(w.seen, (Frames{"", "down up ", ""}));
}

TEST_F(InputFixture, InputBeforeTheFirstFrameBelongsToTheFirstFrame) {
    auto& w = world.CreateObject("w").AddComponent<Watcher>();
    input.SetKey(Key::W, true);
    world.StepFrames(2);
    EXPECT_EQ(w.seen, (Frames{"down held ", "held "}));
}

// Presses W in its own update: the press belongs to the frame it was made in.
class Presser : public engine::Component {
public:
    // Frames count from 1, so this is the second entry of the watcher's list.
    std::int64_t pressAt = 2;
    void OnUpdate() override {
        if (world().time().frameCount == pressAt) InputService::Of(world()).SetKey(Key::W, true);
    }
};

TEST_F(InputFixture, APressMadeInsideAFrameBelongsToThatFrame) {
    world.CreateObject("p").AddComponent<Presser>();
    auto& w = world.CreateObject("w").AddComponent<Watcher>();  // updates after the presser
    world.StepFrames(3);
    EXPECT_EQ(w.seen, (Frames{"", "down held ", "held "}));
}

TEST_F(InputFixture, BindingsReadTheKeyboard) {
    struct Case {
        std::vector<Key> keys;
        glm::vec2 movement;
        float horizontal;
        float vertical;
    };
    // Holding up and right gives (1, 1), whose length is the square root of 2; dividing by it
    // leaves about 0.707 on each axis.
    const float d = 1.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {{}, {0, 0}, 0, 0},
        {{Key::W}, {0, 1}, 0, 1},
        {{Key::S}, {0, -1}, 0, -1},
        {{Key::A}, {-1, 0}, -1, 0},
        {{Key::RightArrow}, {1, 0}, 1, 0},
        {{Key::UpArrow, Key::D}, {d, d}, 1, 1},  // diagonal: normalised, axes stay raw
        {{Key::A, Key::D}, {0, 0}, 0, 0},        // opposites cancel
        {{Key::A, Key::LeftArrow}, {-1, 0}, -1, 0},
    };
    for (const Case& c : cases) {
        // Keys stay down until released, so without this the keys of one row would leak into the
        // next.
        input.ReleaseAll();
        for (Key k : c.keys) input.SetKey(k, true);
        world.StepFrames(1);
        EXPECT_NEAR(input.movement().x, c.movement.x, 1e-6f);
        EXPECT_NEAR(input.movement().y, c.movement.y, 1e-6f);
        // Raw axes are whole numbers and can be compared exactly, unlike the normalised movement
        // above.
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    }
}

TEST_F(InputFixture, JumpIsSpaceDownThisFrameAndUnknownNamesReadReleasedWithOneWarning) {
    input.SetKey(Key::Space, true);
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    world.StepFrames(1);
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    input.SetKey(Key::Space, false);
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetButtonUp("Jump"));

    engine::LogCapture log;
    EXPECT_FALSE(Input::GetButtonDown("Fire"));
    EXPECT_FALSE(Input::GetButtonDown("Fire"));
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0.0f);
    // The two reads of "Fire" share one warning and "Sideways" adds the second.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 2u);
}

TEST_F(InputFixture, MouseMotionAddsUpForOneFrameAndDrivesTheLook) {
    // Sets the starting point. The frame after it uses up whatever motion this causes, so the next
    // delta counts from (100, 100).
    input.SetMousePosition({100, 100});
    world.StepFrames(1);
    input.SetMousePosition({110, 95});
    input.SetMousePosition({130, 90});
    input.AddMouseMotion({1, 1});
    world.StepFrames(1);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(130, 90));
    // Across, the moves add up to 10 + 20 + 1 = 31; down, to -5 - 5 + 1 = -9. Position changes and
    // relative motion go into the same sum, but relative motion leaves the position alone.
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(31, -9));
    input.lookScale = 0.5f;
    // The scale applies when the look is read, so no further frame is needed: 31 and -9 become
    // 15.5 and -4.5.
    EXPECT_EQ(Input::mouseLook(), glm::vec2(15.5f, -4.5f));
    world.StepFrames(1);
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(0, 0)) << "a still mouse moves nothing";
}

TEST_F(InputFixture, MouseButtonsHaveFrameEdgesToo) {
    input.SetMouseButton(engine::MouseButton::Left, true);
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(engine::MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButtonDown(engine::MouseButton::Right));
    world.StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(engine::MouseButton::Left));
    EXPECT_TRUE(Input::GetMouseButton(engine::MouseButton::Left));
}

TEST_F(InputFixture, SticksStayWithinTheirRangeAndAreTheActiveDevice) {
    engine::InputDevice* device = Input::activeDevice();
    ASSERT_EQ(device, &input.device());
    device->SetLeftStick({0.5f, -2.0f});
    device->SetRightStick({std::nanf(""), 0.25f});
    // Each axis is corrected by itself: -2 is limited to -1 and NaN becomes 0, while the valid
    // value beside it is kept.
    EXPECT_EQ(input.device().leftStick, glm::vec2(0.5f, -1.0f));
    EXPECT_EQ(input.device().rightStick, glm::vec2(0.0f, 0.25f));
}

TEST_F(InputFixture, EachWorldHasItsOwnInput) {
    World other;
    InputService::Of(other).SetKey(Key::W, true);
    other.StepFrames(1);
    EXPECT_TRUE(Input::GetKey(Key::W)) << "the current world is the one that stepped last";
    // Switching worlds takes effect at once, without a step; W was pressed in the other world and
    // reads as up in this one.
    world.MakeCurrent();
    EXPECT_FALSE(Input::GetKey(Key::W));
}

} // namespace
