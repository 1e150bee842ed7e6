// The frame's plumbing: which hooks a type is called for, phase hooks that come and go while
// a phase runs, and a log whose sinks write to the log.

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

using engine::FramePhase;
using engine::Hook;
using engine::HookBit;
using engine::World;

using Journal = std::vector<std::string>;

// Note dereferences journal unchecked, so a probe needs its journal set before a hook that calls
// Note can fire. The class overrides no hook itself, so whatever hooks a subclass shows come from
// its own chain of overrides.
class Noter : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string name;
    void Note(const char* hook) { journal->push_back(name + ":" + hook); }
};
class UpdateOnly : public Noter {
public:
    void OnUpdate() override { Note("update"); }
};
class LateOnly : public Noter {
public:
    void OnLateUpdate() override { Note("late"); }
};
class FixedAndLate : public LateOnly {  // one hook of its own, one from its base
public:
    void OnFixedUpdate() override { Note("fixed"); }
};
class Hidden : public Noter {  // overrides out of sight
    void OnUpdate() override { Note("update"); }
};
// Overrides nothing, so its hook mask is 0 and it adds no line to a journal.
class Quiet : public Noter {};
class NeverDeclared : public LateOnly {};

// The checks are static_asserts, so a wrong mask stops the build rather than failing a run.
// FixedAndLate must show both its own bit and the one inherited from LateOnly.
TEST(HookDispatch, ATypesHooksAreReadFromItsDeclarations) {
    using engine::OverriddenHooks;
    static_assert(OverriddenHooks<Quiet>() == 0);
    static_assert(OverriddenHooks<UpdateOnly>() == HookBit(Hook::Update));
    static_assert(OverriddenHooks<FixedAndLate>() == (HookBit(Hook::LateUpdate) | HookBit(Hook::FixedUpdate)));
    static_assert(OverriddenHooks<Hidden>() & HookBit(Hook::Update), "a private override still counts");
}

TEST(HookDispatch, EachHookRunsInStartOrderOverTheTypesThatHaveIt) {
    World world;
    Journal journal;
    // The tag pointer only carries a type: T is read from its declared type, and the null it holds
    // is not dereferenced. The journal is attached after AddComponent returns, which is early
    // enough because these types write only from frame hooks.
    auto add = [&](auto* tag, const char* name) {
        using T = std::remove_pointer_t<decltype(tag)>;
        auto& c = world.CreateObject(name).AddComponent<T>();
        c.journal = &journal;
        c.name = name;
    };
    add(static_cast<UpdateOnly*>(nullptr), "u1");
    add(static_cast<FixedAndLate*>(nullptr), "fl");
    add(static_cast<Quiet*>(nullptr), "q");
    add(static_cast<Hidden*>(nullptr), "h");
    add(static_cast<LateOnly*>(nullptr), "l");
    add(static_cast<UpdateOnly*>(nullptr), "u2");
    // Made through the type-erased path, with no declaration: every hook is called.
    auto& erased = static_cast<NeverDeclared&>(world.CreateObject("e").AddComponent(std::make_unique<NeverDeclared>()));
    erased.journal = &journal;
    erased.name = "e";
    world.StepFrames(1);
    // The list is grouped by hook first, fixed then update then late, and by creation order within
    // each group. "q" is absent, "fl" appears under both of its hooks, and "e" shows only under
    // late because the other hooks it receives write nothing.
    EXPECT_EQ(journal, (Journal{"fl:fixed", "u1:update", "h:update", "u2:update", "fl:late", "l:late", "e:late"}));
}

TEST(PhaseHooks, RemovingAHookWhileItsPhaseRunsSkipsNoOther) {
    struct Case {
        const char* name;
        // Both numbers are positions in tokens, which match the order the hooks were added and the
        // values pushed to ran.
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
        // Limits the removal to one, so the second frame walks the hooks that are left without
        // removing a token again.
        bool removed = false;
        // i is captured by value because the hooks run after this loop has ended. The tokens are
        // captured by reference, since they are not all filled in until the loop is done.
        for (int i = 0; i < 4; ++i)
            tokens[i] = world.AddPhaseHook(FramePhase::Tweens, [&, i] {
                ran.push_back(i);
                if (i == c.remover && !removed) {
                    removed = true;
                    world.RemovePhaseHook(tokens[c.removed]);
                }
            });
        world.StepFrames(1);
        // In the second case hook 0 has already run when hook 1 removes it, so all four appear. In
        // the third, hook 2 is removed before its turn and is skipped in the same frame, while 3
        // still runs.
        EXPECT_EQ(ran, c.firstFrame);
        ran.clear();
        world.StepFrames(1);
        EXPECT_EQ(ran, c.secondFrame);
    }
}

TEST(PhaseHooks, AHookAddedDuringItsPhaseRunsInThatWalkAndRemovalOutsideAPhaseIsAtOnce) {
    World world;
    std::vector<std::string> ran;
    // Zero stands for "not added yet". The token stays set after the removal below, so the second
    // frame does not add the hook again.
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
    // The sink holds a reference to handed, so it is removed before that local goes out of scope.
    engine::Log::RemoveSink(sink);
    std::vector<std::string> lines;
    for (const engine::LogLine& line : capture.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "echo of one", "two", "echo of two"}));
    // Two original lines and two echoes reach the sink. What it logs while handed an echo is
    // dropped, so the count stops at four.
    EXPECT_EQ(handed, 4);
}

TEST(LogSinks, ASinkThatThrowsLeavesTheLogWorking) {
    engine::Log::SetConsoleEnabled(false);
    int sink = engine::Log::AddSink([](engine::LogLevel, std::string_view text) {
        if (text == "boom") throw std::runtime_error("sink failed");
    });
    // The test accepts the exception reaching the caller or not. What it checks is that a later
    // line still gets through to a new capture.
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
