/*
 * Covers timed input scripts from text to effect. The parsing tests check the actions read from a
 * script and the messages for bad lines and unreadable files. The playback tests hand a parsed
 * script to a player, which steps the world frame by frame and applies the actions as their time
 * comes. Results are then read from the world's input service, from a component that watches a
 * key, from an object handler or from the log.
 */
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputService.h"

#include <gtest/gtest.h>

namespace {

using engine::InputAction;
using engine::InputScript;
using engine::Key;
using engine::PointerAction;
using engine::World;

TEST(InputScriptParse, ReadsEveryKindOfLine) {
    std::string error;
    auto script = InputScript::Parse(R"(# a run through the menu
0.5 click "Start Button"   # quoted names may hold spaces
0.5 press Play
1 release "say \"hi\" \\ now"
1.50 key down W
2 key up leftarrow

2.0 stick left 0 1
2.5 stick right -0.5 0.25
3 mouse at 120 80.5
3 mouse down left
3.1 mouse up Right
9.0 quit
)", error);
    ASSERT_TRUE(script) << error;
    const auto& a = script->actions;
    // Fatal, because the checks below index up to a[10].
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a[0].kind, InputAction::Kind::Object);
    EXPECT_EQ(a[0].pointer, PointerAction::Click);
    EXPECT_EQ(a[0].object, "Start Button");
    EXPECT_EQ(a[0].time, engine::TicksFromSeconds(0.5));
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(a[1].pointer, PointerAction::Press);
    EXPECT_EQ(a[1].object, "Play");
    EXPECT_EQ(a[2].pointer, PointerAction::Release);
    // Inside quotes a backslash escapes a quote or another backslash, so the name holds plain
    // quotes and a single backslash.
    EXPECT_EQ(a[2].object, "say \"hi\" \\ now");
    EXPECT_EQ(a[3].kind, InputAction::Kind::Key);
    EXPECT_EQ(a[3].key, Key::W);
    EXPECT_TRUE(a[3].down);
    // The script spells this key in lower case, and the mouse button further down as "Right": case
    // does not matter for either.
    EXPECT_EQ(a[4].key, Key::LeftArrow);
    EXPECT_FALSE(a[4].down);
    EXPECT_EQ(a[4].line, 6);
    EXPECT_EQ(a[5].kind, InputAction::Kind::Stick);
    EXPECT_FALSE(a[5].rightStick);
    EXPECT_EQ(a[5].value, glm::vec2(0, 1));
    EXPECT_EQ(a[5].line, 8) << "blank lines still count";
    EXPECT_TRUE(a[6].rightStick);
    EXPECT_EQ(a[6].value, glm::vec2(-0.5f, 0.25f));
    EXPECT_EQ(a[7].kind, InputAction::Kind::MouseMove);
    EXPECT_EQ(a[7].value, glm::vec2(120, 80.5f));
    EXPECT_EQ(a[8].kind, InputAction::Kind::MouseButton);
    EXPECT_EQ(a[8].button, engine::MouseButton::Left);
    EXPECT_EQ(a[9].button, engine::MouseButton::Right);
    EXPECT_EQ(a[10].kind, InputAction::Kind::Quit);
}

TEST(InputScriptParse, RefusesEachBadLineWithItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The expected messages are beginnings, so a row may stop before the end of the full text, as
    // the 1e12 one does. Times may repeat from line to line but not go back, and a name with a
    // space needs quotes or it counts as two words.
    const Case cases[] = {
        {"1 quit\nsoon quit", "line 2: the time \"soon\" is not a number"},
        {"-1 quit", "line 1: the time must be between 0 and 1e9 seconds"},
        {"nan quit", "line 1: the time \"nan\" is not a number"},
        {"1e12 quit", "line 1: the time must be between"},
        {"2 quit\n1 quit", "line 2: the time goes back from the line before"},
        {"1", "line 1: expected an action after the time"},
        {"1 jump", "line 1: unknown action \"jump\""},
        {"1 key down", "line 1: expected \"<time> key down|up <key>\""},
        {"1 key hold W", "line 1: a key goes \"down\" or \"up\""},
        {"1 key down Meta", "line 1: unknown key \"Meta\""},
        {"1 mouse down thumb", "line 1: unknown mouse button \"thumb\""},
        {"1 mouse at 3", "line 1: expected \"<time> mouse at <x> <y>\""},
        {"1 stick middle 0 0", "line 1: the stick is \"left\" or \"right\""},
        {"1 stick left 0 x", "line 1: y \"x\" is not a number"},
        {"1 stick left 0 1.5", "line 1: stick values lie between -1 and 1"},
        {"1 click", "line 1: expected \"<time> click|press|release <object name>\""},
        {"1 click Start Button", "line 1: expected \"<time> click|press|release <object name>\""},
        {"1 click \"Start", "line 1: a quoted name is not closed"},
        {"1 click \"\"", "line 1: the object name is empty"},
        {"1 click Sta\"rt", "line 1: a quote inside a word"},
        {"1 quit now", "line 1: expected \"<time> quit\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

// A file that cannot be read is refused with the reason, never played as an empty script.
// /proc/self/mem opens for anyone (root too) and fails at the first read.
TEST(InputScriptParse, AFileThatCannotBeReadIsRefusedWithTheReason) {
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {"/nonexistent/run.txt", "No such file or directory"},
        {::testing::TempDir(), "it is a folder"},
        {"/proc/self/mem", "Input/output error"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Load(c.path, error)) << c.path;
        // The message must name the path as well as the cause, so the two are searched for
        // separately.
        EXPECT_NE(error.find("cannot read input script " + c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Gives each playback test its own world and keeps log output off the console.
class Player : public ::testing::Test {
protected:
    Player() { engine::Log::SetConsoleEnabled(false); }
    // The handler is shared by all players and may capture a test's locals by reference, so it
    // must be removed before the next test. The test without a handler relies on this too.
    ~Player() override { engine::InputScriptPlayer::SetObjectHandler(nullptr); }
    // Expects text that parses, since the script is dereferenced straight after a check that does
    // not stop the test.
    engine::InputScriptPlayer Make(const char* text) {
        std::string error;
        auto script = InputScript::Parse(text, error);
        EXPECT_TRUE(script) << error;
        return engine::InputScriptPlayer(world, *script);
    }
    // Advances through the player and not the world, so that due actions are applied before each
    // frame runs. One step is a sixtieth of a second: 6 frames make 0.1 s, 30 make 0.5 s.
    void Frames(engine::InputScriptPlayer& p, int n) {
        for (int i = 0; i < n; ++i) p.Step(engine::TicksPerFrame(60));
    }
    World world;
};

// Notes the frame in which Space reads as down.
class JumpWatcher : public engine::Component {
public:
    std::vector<std::int64_t> frames;
    void OnUpdate() override {
        if (engine::Input::GetKeyDown(Key::Space)) frames.push_back(world().time().frameCount);
    }
};

TEST_F(Player, ActionsApplyBeforeTheFirstFrameThatReachesTheirTime) {
    auto& watcher = world.CreateObject("w").AddComponent<JumpWatcher>();
    // Frame 30 ends at 30/60 = 0.5 s and takes the press. The release at 0.51 s waits for frame
    // 31, which ends at about 0.517 s, and the stick for frame 60.
    auto player = Make("0.5 key down Space\n0.51 key up Space\n1.0 stick left 0.5 1\n");
    Frames(player, 29);
    EXPECT_TRUE(watcher.frames.empty());
    Frames(player, 1);  // frame 30 ends at 0.5 s
    EXPECT_EQ(watcher.frames, (std::vector<std::int64_t>{30}));
    // The stick is still centred here, since its time is half a second away.
    EXPECT_EQ(engine::InputService::Of(world).device().leftStick, glm::vec2(0));
    Frames(player, 30);
    EXPECT_EQ(engine::InputService::Of(world).device().leftStick, glm::vec2(0.5f, 1));
    EXPECT_TRUE(player.finished());
}

TEST_F(Player, ObjectActionsGoToTheInstalledHandlerAndMissingObjectsAreReported) {
    std::vector<std::string> calls;
    engine::InputScriptPlayer::SetObjectHandler([&](World&, PointerAction action, std::string_view name) {
        calls.push_back(std::to_string(static_cast<int>(action)) + " " + std::string(name));
        // The result tells the player whether the object was found; false for "Ghost" is what
        // leads to the report checked below.
        return name != "Ghost";
    });
    auto player = Make("0 click \"Start Button\"\n0 press Ghost\n");
    engine::LogCapture log;
    Frames(player, 1);
    // The leading digits are the numeric values of the pointer actions, click being 0 and press 1.
    // The handler is called in script order, both times in the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"0 Start Button", "1 Ghost"}));
    EXPECT_TRUE(log.Contains("input script line 2: no object named \"Ghost\" to press"));
}

TEST_F(Player, ClicksWithoutAHandlerAreReportedNotDropped) {
    auto player = Make("0 click Start\n");
    engine::LogCapture log;
    Frames(player, 1);
    // With no handler installed, a click gets the same report as one on a missing object.
    EXPECT_TRUE(log.Contains("no object named \"Start\" to click"));
}

TEST_F(Player, QuitEndsTheRunAndAPausedWorldWaits) {
    auto player = Make("0.1 key down W\n0.2 quit\n");
    world.SetApplicationPaused(true);
    // Sixty steps would cover a full second, well past both actions, but script time stands still
    // while the application is paused.
    Frames(player, 60);
    EXPECT_FALSE(engine::InputService::Of(world).GetKey(Key::W)) << "no real time passed in the run";
    world.SetApplicationPaused(false);
    // Counting starts from zero after the pause: 6 frames reach 0.1 s and the key, 6 more reach
    // 0.2 s and the quit.
    Frames(player, 6);
    EXPECT_TRUE(engine::InputService::Of(world).GetKey(Key::W));
    EXPECT_FALSE(world.quitRequested());
    Frames(player, 6);
    EXPECT_TRUE(world.quitRequested());
}

} // namespace
