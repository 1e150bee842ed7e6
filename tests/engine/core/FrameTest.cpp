// The frame's plumbing: phase hooks that come and go while a phase runs, and a log whose
// sinks write to the log.

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using engine::FramePhase;
using engine::World;

TEST(PhaseHooks, RemovingAHookWhileItsPhaseRunsSkipsNoOther) {
    struct Case {
        const char* name;
        int remover;  // the hook that removes
        int removed;  // the hook it removes
        std::vector<int> firstFrame, secondFrame;
    };
    const Case cases[] = {
        {"a hook removes itself", 1, 1, {0, 1, 2, 3}, {0, 2, 3}},
        {"a hook removes the one before it", 1, 0, {0, 1, 2, 3}, {1, 2, 3}},
        {"a hook removes the next one", 1, 2, {0, 1, 3}, {0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        std::vector<int> ran;
        int tokens[4] = {};
        bool removed = false;
        for (int i = 0; i < 4; ++i)
            tokens[i] = world.AddPhaseHook(FramePhase::Tweens, [&, i] {
                ran.push_back(i);
                if (i == c.remover && !removed) {
                    removed = true;
                    world.RemovePhaseHook(tokens[c.removed]);
                }
            });
        world.StepFrames(1);
        EXPECT_EQ(ran, c.firstFrame);
        ran.clear();
        world.StepFrames(1);
        EXPECT_EQ(ran, c.secondFrame);
    }
}

TEST(PhaseHooks, AHookAddedDuringItsPhaseRunsInThatWalkAndRemovalOutsideAPhaseIsAtOnce) {
    World world;
    std::vector<std::string> ran;
    int late = 0;
    world.AddPhaseHook(FramePhase::Animators, [&] {
        ran.push_back("first");
        if (late == 0) late = world.AddPhaseHook(FramePhase::Animators, [&] { ran.push_back("added"); });
    });
    world.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
    world.RemovePhaseHook(late);
    ran.clear();
    world.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

TEST(LogSinks, ASinkThatLogsIsHeardAfterTheLineItWasHandedAndCannotLoop) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture capture;
    int handed = 0;
    // Logs about every line it is handed: one echo per original line, never an echo of an echo.
    int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view text) {
        ++handed;
        engine::Log::Warning("echo of " + std::string(text));
    });
    engine::Log::Info("one");
    engine::Log::Info("two");
    engine::Log::RemoveSink(sink);
    std::vector<std::string> lines;
    for (const engine::LogLine& line : capture.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "echo of one", "two", "echo of two"}));
    EXPECT_EQ(handed, 4);
}

TEST(LogSinks, ASinkThatThrowsLeavesTheLogWorking) {
    engine::Log::SetConsoleEnabled(false);
    int sink = engine::Log::AddSink([](engine::LogLevel, std::string_view text) {
        if (text == "boom") throw std::runtime_error("sink failed");
    });
    try {
        engine::Log::Info("boom");
    } catch (const std::runtime_error&) {
    }
    engine::Log::RemoveSink(sink);
    engine::LogCapture capture;
    engine::Log::Info("after");
    EXPECT_TRUE(capture.Contains("after"));
}

} // namespace
