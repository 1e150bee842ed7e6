/*
 * Exercises how mouse, key and focus events become game input, interface clicks and pauses, both
 * from scripts and by direct calls. The fixture puts one button on a canvas and collects its
 * clicks. Frames moves a script's clock on in sixtieths of a second, and between batches the tests
 * look at the shared input state, the interface's mouse pointer and the world's pause flag. Each
 * batch size depends on the script's times and on the frames already run, so changing one means
 * recounting those after it.
 */
#include "UiFixture.h"

#include "engine/input/InputScript.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/PlayerInput.h"

namespace {

using engine::Key;
using engine::MouseButton;
using engine::PlayerInput;
using Lines = std::vector<std::string>;

// A layer that is up while `up` says so and notes the presses it takes.
class FakeLayer final : public engine::ModalLayer {
public:
    // The tests flip the flag without telling the player, so a change is noticed only when the
    // player asks.
    bool IsUp() const override { return up; }
    void Pointer(bool down, glm::vec2 position) override {
        // Only x is kept, cut to a whole number, so a press at (100, 100) reads "down 100".
        presses.push_back((down ? "down " : "up ") + std::to_string(static_cast<int>(position.x)));
    }
    bool up = false;
    Lines presses;
};

// A "Play" button at the centre of the 1080 x 1920 screen, 300 x 120.
class PlayerInputTest : public test::UiTest {
protected:
    PlayerInputTest() {
        engine::GameObject& canvas = MakeCanvas();
        auto& button = Box("Play", canvas, {0, 0}, {300, 120}).gameObject().AddComponent<engine::Button>();
        button.onClick.Add([this] { clicks.push_back("Play"); });
    }

    engine::InputScriptPlayer Script(const char* text) {
        std::string error;
        auto script = engine::InputScript::Parse(text, error);
        EXPECT_TRUE(script) << error;
        return engine::InputScriptPlayer(world, *script);
    }
    // Steps the script and not the world directly, so n calls offer n/60 s to the script's clock
    // even while the world is paused.
    void Frames(engine::InputScriptPlayer& p, int n) {
        for (int i = 0; i < n; ++i) p.Step(engine::TicksPerFrame(60));
    }

    engine::InputService& input = engine::InputService::Of(world);
    Lines clicks;
};

TEST_F(PlayerInputTest, AScriptedMouseClicksAButtonAsTheRealMouseDoes) {
    auto player = Script(
        "0.0 mouse at 540 960\n"
        "0.1 mouse down left\n"
        "0.2 mouse up left\n"
        // Pressed beside the button and released on it: no click.
        "0.3 mouse at 540 200\n"
        "0.4 mouse down left\n"
        "0.5 mouse at 540 960\n"
        "0.6 mouse up left\n"
        // Other buttons reach the bindings only.
        "0.7 mouse down right\n"
        "0.8 mouse up right\n");
    // 7/60 is 0.117 s: the press at 0.1 has run, the release at 0.2 has not.
    Frames(player, 7);  // past 0.1
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(ui.IsPointerDown(PlayerInput::kMousePointer)) << "the interface's mouse pointer is down";
    Frames(player, 6);
    EXPECT_EQ(clicks, Lines{"Play"});
    // 37 frames in all, 0.617 s. The second press was at y 200, while the button spans 900 to
    // 1020, so releasing on the button adds no click.
    Frames(player, 24);  // past 0.6
    EXPECT_EQ(clicks, Lines{"Play"});
    EXPECT_FALSE(ui.IsPointerDown(PlayerInput::kMousePointer));
    Frames(player, 6);  // past 0.7
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Right));
    EXPECT_FALSE(ui.IsPointerDown(PlayerInput::kMousePointer));
    EXPECT_EQ(clicks, Lines{"Play"});
}

TEST_F(PlayerInputTest, AScriptedF9PausesAndALaterOneResumes) {
    std::vector<bool> notices;
    world.onApplicationPause.Add([&](bool paused) { notices.push_back(paused); });
    auto player = Script(
        "0.1 key down F9\n"
        "0.15 key up F9\n"
        "1.0 key down F9\n"
        "1.05 key up F9\n");
    // At 0.167 s F9 has gone down and up again: the press switches the pause, and the release does
    // not undo it.
    Frames(player, 10);
    EXPECT_TRUE(world.applicationPaused());
    EXPECT_TRUE(PlayerInput::Of(world).pausedByHand());
    const auto frames = world.time().frameCount;
    Frames(player, 48);  // to 0.97 s of the script's clock: still paused, no frame run
    EXPECT_TRUE(world.applicationPaused());
    EXPECT_EQ(world.time().frameCount, frames);
    // 64 frames in all, 1.067 s, which takes in the second press at 1.0 and its release at 1.05.
    Frames(player, 6);
    EXPECT_FALSE(world.applicationPaused()) << "the script's clock ran through the player's pause";
    // One notice for each change of state; the two key releases add none.
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
    EXPECT_TRUE(player.finished());
}

// An ad's pause holds the script, unless its card is up for the mouse to close.
TEST_F(PlayerInputTest, APauseThePlayerCannotEndHoldsTheScript) {
    auto layer = std::make_shared<FakeLayer>();
    PlayerInput::Of(world).SetModalLayer(layer);
    auto player = Script("0.1 key down W\n0.2 mouse down left\n");
    world.SetApplicationPaused(true);  // as a full-screen ad does
    // Unheld, these 30 frames would carry the clock to 0.5 s, past both script lines.
    Frames(player, 30);
    EXPECT_FALSE(input.GetKey(Key::W));
    world.SetApplicationPaused(false);
    // W comes down after 7 more frames, so the clock starts again from where it was held and does
    // not catch up.
    Frames(player, 7);
    EXPECT_TRUE(input.GetKey(Key::W));
    world.SetApplicationPaused(true);
    layer->up = true;
    // 13 counted frames make 0.217 s, so the press at 0.2 now runs although the world is paused.
    // The script never placed the mouse, hence x is 0.
    Frames(player, 6);
    EXPECT_EQ(layer->presses, Lines{"down 0"});
}

TEST_F(PlayerInputTest, LosingTheFocusPausesAndLetsGoButAPauseByHandOutlastsIt) {
    PlayerInput& player = PlayerInput::Of(world);
    player.OnKey(Key::D, true);
    player.OnMouseButton(MouseButton::Left, true, {540, 960});
    player.OnFocus(false);
    EXPECT_TRUE(world.applicationPaused());
    EXPECT_TRUE(player.pausedByPlayer());
    EXPECT_FALSE(input.GetKey(Key::D));
    EXPECT_FALSE(ui.IsPointerDown(PlayerInput::kMousePointer));
    player.OnFocus(true);
    EXPECT_FALSE(world.applicationPaused());

    // A pause by hand is kept apart from one caused by the focus: getting the focus back ends the
    // latter but leaves this one standing.
    player.OnKey(Key::F9, true);
    player.OnFocus(false);
    player.OnFocus(true);
    EXPECT_TRUE(world.applicationPaused());
    EXPECT_TRUE(player.pausedByPlayer());
    // The key is let go first, so that what follows is a new press.
    player.OnKey(Key::F9, false);
    player.OnKey(Key::F9, true);
    EXPECT_FALSE(world.applicationPaused());
    EXPECT_FALSE(player.pausedByPlayer());
}

TEST_F(PlayerInputTest, AModalLayerTakesTheLeftButtonAndTheGameHearsNothing) {
    PlayerInput& player = PlayerInput::Of(world);
    auto layer = std::make_shared<FakeLayer>();
    player.SetModalLayer(layer);
    auto script = Script(
        "0.0 key down W\n"
        "0.0 mouse at 540 960\n"
        "0.0 mouse down left\n"
        "0.5 mouse at 100 100\n"
        "0.5 mouse down left\n"
        "0.5 mouse up left\n"
        "0.5 key down A\n");
    // One frame runs the three lines at 0.0, so W and the left button are held when the layer
    // comes up.
    Frames(script, 1);
    ASSERT_TRUE(input.GetKey(Key::W));
    ASSERT_TRUE(ui.IsPointerDown(PlayerInput::kMousePointer));
    layer->up = true;
    // 31 frames in all, 0.517 s, which takes in the four lines at 0.5.
    Frames(script, 30);
    EXPECT_FALSE(input.GetKey(Key::W)) << "what the game held is let go when the layer comes up";
    EXPECT_FALSE(ui.IsPointerDown(PlayerInput::kMousePointer)) << "and the button under the pointer is not clicked";
    EXPECT_FALSE(input.GetKey(Key::A));
    EXPECT_EQ(layer->presses, (Lines{"down 100", "up 100"})) << "at the scripted pointer's place";
    EXPECT_TRUE(clicks.empty());
    // `up` is still true here, so the false below can only mean that the player does not keep the
    // layer alive.
    layer.reset();  // its owner gone: no layer
    EXPECT_FALSE(player.CheckModal());
}

} // namespace
