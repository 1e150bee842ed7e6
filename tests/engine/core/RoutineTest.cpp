/*
 * Checks the timing of coroutine routines, named delayed calls and fixed steps by stepping a World
 * and comparing the frames on which things ran. Small components supply the coroutines; a test
 * starts them by name, steps some frames and reads the vectors the bodies filled. A routine runs
 * at once up to its first wait, so entries made before any step carry frame 0. At 60 frames a
 * second 0.5 s is 30 frames; the time scale changes that for scaled waits and delayed calls, not
 * for real waits.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Routine;
using engine::World;

// Notes the frame on which each of its routines ends.
class Waiter : public engine::Component {
public:
    std::vector<std::int64_t> ended;
    std::vector<std::string> trace;

    Routine Scaled(float seconds) {
        co_await engine::WaitSeconds(seconds);
        ended.push_back(world().time().frameCount);
    }
    Routine Real(float seconds) {
        co_await engine::WaitRealSeconds(seconds);
        ended.push_back(world().time().frameCount);
    }
    Routine Child() {
        trace.push_back("child begins");
        co_await engine::NextFrame();
        trace.push_back("child ends");
    }
    Routine Parent() {
        trace.push_back("parent begins");
        co_await Child();
        trace.push_back("parent resumes at frame " + std::to_string(world().time().frameCount));
    }
    Routine Ticker() {
        for (;;) {
            trace.push_back("tick " + std::to_string(world().time().frameCount));
            co_await engine::NextFrame();
        }
    }
    Routine Until(const bool* flag) {
        // The lambda copies the pointer, not the flag, so it sees later changes; the flag must
        // outlive the wait.
        co_await engine::WaitUntil([flag] { return *flag; });
        ended.push_back(world().time().frameCount);
    }
    Routine Fails() {
        co_await engine::NextFrame();
        throw std::runtime_error("broken routine");
    }
    Routine StopsItself() {
        trace.push_back("stopping");
        // Stopping the routine that is running does not cut its body short: it goes on to the next
        // co_await and is not resumed from there.
        StopRoutine("self");
        trace.push_back("runs on to its wait");
        co_await engine::NextFrame();
        trace.push_back("never");
    }
    Routine LongChild() {
        co_await engine::WaitSeconds(1.0f);
        trace.push_back("never");
    }
    Routine WaitsOnLongChild() {
        co_await LongChild();
        trace.push_back("never");
    }
    Routine CatchesChild() {
        try {
            co_await Fails();
        } catch (const std::exception& e) {
            trace.push_back(std::string("caught ") + e.what());
        }
        // C++ allows no co_await inside a catch handler, so the wait comes after it, which also
        // shows the routine living on.
        co_await engine::NextFrame();
        trace.push_back("goes on");
    }
    Routine LetsChildFail() {
        co_await Fails();
        trace.push_back("never");
    }
};

class Routines : public ::testing::Test {
protected:
    Routines() : waiter(world.CreateObject("w").AddComponent<Waiter>()) { engine::Log::SetConsoleEnabled(false); }
    // Declared before waiter because members are built in this order, and waiter's initialiser
    // creates its object in world.
    World world;
    Waiter& waiter;
};

struct WaitCase {
    const char* name;
    bool real;
    double seconds;
    double timeScale;
    std::int64_t expectedFrame;  // -1: never within the frames stepped
};

TEST_F(Routines, WaitsResumeOnTheFirstFrameTheirTimeHasPassed) {
    // At scale 0.3 a frame adds 0.3 / 60 = 0.005 s of scaled time, so 1 s takes 200 frames; the
    // real wait still takes 60.
    const WaitCase cases[] = {
        {"1 s at 60 fps is exactly 60 frames", false, 1.0, 1.0, 60},
        {"scaled 1 s at scale 0.3", false, 1.0, 0.3, 200},
        {"scaled wait never ends at scale 0", false, 1.0, 0.0, -1},
        {"real 1 s ignores scale 0.3", true, 1.0, 0.3, 60},
        {"real 1 s goes on at scale 0", true, 1.0, 0.0, 60},
        {"a tenth of a second written as a float is six frames", false, 0.1, 1.0, 6},
        {"a sixtieth of a second written as a float is one frame", false, 1.0 / 60.0, 1.0, 1},
        {"a zero wait still yields one frame", false, 0.0, 1.0, 1},
        {"a negative wait still yields one frame", false, -2.0, 1.0, 1},
        {"a real zero wait yields one frame", true, 0.0, 1.0, 1},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Waiter& r = w.CreateObject("r").AddComponent<Waiter>();
        w.SetTimeScale(c.timeScale);
        // The narrowing matters: 0.1 as a float is slightly more than a tenth, and 1 / 60 slightly
        // more than one frame, so a strict comparison would resume on frame 7 and frame 2.
        const auto seconds = static_cast<float>(c.seconds);
        r.StartRoutine("wait", c.real ? r.Real(seconds) : r.Scaled(seconds));
        w.StepFrames(300);
        if (c.expectedFrame < 0) EXPECT_TRUE(r.ended.empty());
        else EXPECT_EQ(r.ended, (std::vector<std::int64_t>{c.expectedFrame}));
    }
}

TEST_F(Routines, ANestedRoutineHandsBackInTheStepItEnds) {
    waiter.StartRoutine("parent", waiter.Parent());
    EXPECT_EQ(waiter.trace, (std::vector<std::string>{"parent begins", "child begins"}));
    world.StepFrames(1);
    EXPECT_EQ(waiter.trace.back(), "parent resumes at frame 1");
    EXPECT_FALSE(waiter.IsRunning("parent"));
}

TEST_F(Routines, StopByNameEndsOnlyThatName) {
    waiter.StartRoutine("a", waiter.Ticker());
    waiter.StartRoutine("b", waiter.Scaled(0.5));
    world.StepFrames(2);
    waiter.StopRoutine("a");
    waiter.StopRoutine("nothing by this name");
    world.StepFrames(40);
    EXPECT_EQ(waiter.trace, (std::vector<std::string>{"tick 0", "tick 1", "tick 2"}));
    EXPECT_FALSE(waiter.IsRunning("a"));
    EXPECT_EQ(waiter.ended, (std::vector<std::int64_t>{30}));
}

TEST_F(Routines, DeactivationEndsRoutinesAndEnableDoesNotResumeThem) {
    waiter.StartRoutine("tick", waiter.Ticker());
    world.StepFrames(1);
    waiter.gameObject().SetActive(false);
    world.StepFrames(1);
    waiter.gameObject().SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(waiter.trace, (std::vector<std::string>{"tick 0", "tick 1"}));
    EXPECT_FALSE(waiter.IsRunning("tick"));
}

TEST_F(Routines, DisablingTheComponentEndsThem) {
    waiter.StartRoutine("tick", waiter.Ticker());
    // Off and on again with no frame between: the routine must end in SetEnabled itself, since a
    // check made at the next step would find the component enabled.
    waiter.SetEnabled(false);
    waiter.SetEnabled(true);
    world.StepFrames(2);
    EXPECT_EQ(waiter.trace, (std::vector<std::string>{"tick 0"}));
}

TEST_F(Routines, UntilIsTestedOnceAFrameAfterItBegins) {
    // True from the start, yet the routine ends on frame 1 and not 0: beginning the wait does not
    // test the condition.
    bool flag = true;
    waiter.StartRoutine("until", waiter.Until(&flag));
    world.StepFrames(1);
    EXPECT_EQ(waiter.ended, (std::vector<std::int64_t>{1}));
}

TEST_F(Routines, AThrowingRoutineIsLoggedAndEnds) {
    engine::LogCapture log;
    waiter.StartRoutine("fails", waiter.Fails());
    world.StepFrames(2);
    EXPECT_TRUE(log.Contains("broken routine"));
    EXPECT_FALSE(waiter.IsRunning("fails"));
}

TEST_F(Routines, StoppingFromInsideANestedWaitOrAChildsErrorEndsWhatItShould) {
    engine::LogCapture log;
    waiter.StartRoutine("self", waiter.StopsItself());
    waiter.StartRoutine("nested", waiter.WaitsOnLongChild());
    waiter.StartRoutine("catches", waiter.CatchesChild());
    waiter.StartRoutine("lets fail", waiter.LetsChildFail());
    // By now catches has caught the error on frame 1 and gone on at frame 2, and lets fail has
    // ended with its error logged. nested still waits on a child due at frame 60.
    world.StepFrames(10);
    waiter.StopRoutine("nested");  // while its child waits
    world.StepFrames(100);
    EXPECT_EQ(waiter.trace, (std::vector<std::string>{"stopping", "runs on to its wait", "caught broken routine", "goes on"}));
    for (const char* name : {"self", "nested", "catches", "lets fail"}) EXPECT_FALSE(waiter.IsRunning(name)) << name;
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u) << "only the uncaught error is reported";
}

// Routines that start, stop and restart others from inside their own wake.
class Sleeper : public engine::Component {
public:
    std::vector<std::string> trace;
    bool flag = false;

    // label must be a value: the coroutine keeps its parameters across waits, and a reference to
    // the caller's temporary string would dangle after the first one.
    Routine Wake(std::string label, float seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await engine::WaitSeconds(seconds);
            Note(label);
        }
    }
    Routine WakeReal(std::string label, float seconds) {
        co_await engine::WaitRealSeconds(seconds);
        Note(label);
    }
    Routine UntilFlag() {
        co_await engine::WaitUntil([flag = &flag] { return *flag; });
        Note("until");
    }
    // Wakes on frame 30 and acts on routines at different points: one still to wake in this frame,
    // one already woken, one restarted under its name with a longer wait, and new ones. A zero
    // wait takes one frame, so ticker wakes on 31 and 32.
    Routine Boss() {
        co_await engine::WaitSeconds(0.5f);
        Note("boss");
        flag = true;
        StopRoutine("victim");  // due later in this same frame
        StopRoutine("before");  // already resumed this frame
        StartRoutine("late", Wake("late", 0.25f, 1));
        StopRoutine("retimed");
        StartRoutine("retimed", Wake("retimed", 1.0f, 1));
        StartRoutine("ticker", Wake("tick", 0.0f, 2));
    }

private:
    void Note(const std::string& label) { trace.push_back(label + "@" + std::to_string(world().time().frameCount)); }
};

TEST(RoutineQueue, RoutinesStartedStoppedOrRetimedInsideAnothersWakeKeepStartOrder) {
    World world;
    Sleeper& s = world.CreateObject("s").AddComponent<Sleeper>();
    s.StartRoutine("before", s.Wake("before", 0.5f, 3));
    s.StartRoutine("boss", s.Boss());
    s.StartRoutine("victim", s.Wake("victim", 0.5f, 1));
    s.StartRoutine("retimed", s.Wake("retimed too early", 0.5f, 1));
    s.StartRoutine("until", s.UntilFlag());
    s.StartRoutine("real", s.WakeReal("real", 0.5f));
    world.StepFrames(120);
    // before loses its wakes at 60 and 90, and victim never gets its turn. until was started after
    // boss, so its test on frame 30 already sees the flag. late is due 15 frames on, at 45, and
    // the new retimed 60 frames on, at 90.
    EXPECT_EQ(s.trace, (std::vector<std::string>{"before@30", "boss@30", "until@30", "real@30", "tick@31", "tick@32",
                                                 "late@45", "retimed@90"}));
    for (const char* name : {"before", "victim", "retimed", "late", "ticker"}) EXPECT_FALSE(s.IsRunning(name)) << name;
}

TEST(RoutineQueue, ASleepingWaitFollowsItsClockThroughScaleChanges) {
    World world;
    Sleeper& s = world.CreateObject("s").AddComponent<Sleeper>();
    s.StartRoutine("scaled", s.Wake("scaled", 1.0f, 1));
    s.StartRoutine("real", s.WakeReal("real", 1.0f));
    world.StepFrames(30);  // half a second
    // Half of the scaled second is left, while real time runs on and ends its wait on frame 60. At
    // scale 2 the remaining 0.5 s takes 15 frames from frame 90, hence 105.
    world.SetTimeScale(0.0);
    world.StepFrames(60);
    world.SetTimeScale(2.0);
    world.StepFrames(30);
    EXPECT_EQ(s.trace, (std::vector<std::string>{"real@60", "scaled@105"}));
}

TEST(RoutineQueue, ManyRoutinesStoppedAsleepLeaveTheLiveOnesOnTime) {
    World world;
    Sleeper& s = world.CreateObject("s").AddComponent<Sleeper>();
    s.StartRoutine("kept", s.Wake("kept", 0.5f, 4));
    for (int frame = 0; frame < 60; ++frame) {
        // 3000 starts in all, with waits of 6000 frames that cannot come due in the 120 stepped.
        // What counts is that kept still wakes every 30 frames among them.
        for (int i = 0; i < 50; ++i) s.StartRoutine("brief", s.Wake("never", 100.0f, 1));
        world.StepFrames(1);
        s.StopRoutine("brief");
    }
    world.StepFrames(60);
    EXPECT_EQ(s.trace, (std::vector<std::string>{"kept@30", "kept@60", "kept@90", "kept@120"}));
    EXPECT_FALSE(s.IsRunning("brief"));
}

TEST(RoutineQueue, AWaitReadsTheClockOfItsOwnWorldWhicheverIsCurrent) {
    World first;
    first.StepFrames(100);
    World second;  // current now
    Sleeper& s = first.CreateObject("s").AddComponent<Sleeper>();
    s.StartRoutine("wait", s.Wake("woke", 0.5f, 1));
    first.StepFrames(40);
    EXPECT_EQ(s.trace, (std::vector<std::string>{"woke@130"}));
}

class Caller : public engine::Component {
public:
    std::vector<std::string> calls;
};

TEST(DelayedCalls, FireInDueOrderOnScaledTimeAndDieWithTheComponent) {
    World world;
    Caller& c = world.CreateObject("c").AddComponent<Caller>();
    // late and every both fall due at 0.5 s, and late, requested first, comes first. A zero delay
    // fires on frame 1, not inside Invoke.
    c.Invoke("late", 0.5, [&] { c.calls.push_back("late@" + std::to_string(world.time().frameCount)); });
    c.Invoke("now", 0.0, [&] { c.calls.push_back("now@" + std::to_string(world.time().frameCount)); });
    c.InvokeRepeating("every", 0.25, 0.25, [&] { c.calls.push_back("every@" + std::to_string(world.time().frameCount)); });
    world.StepFrames(31);
    EXPECT_EQ(c.calls, (std::vector<std::string>{"now@1", "every@15", "late@30", "every@30"}));
    c.CancelInvoke("every");
    EXPECT_FALSE(c.IsInvoking("every"));
    c.Invoke("paused", 0.1, [&] { c.calls.push_back("paused"); });
    world.SetTimeScale(0);
    world.StepFrames(30);
    EXPECT_EQ(c.calls.size(), 4u);
    world.SetTimeScale(1);
    std::vector<std::string> seen;
    Caller& d = world.CreateObject("d").AddComponent<Caller>();
    d.Invoke("gone", 0.0, [&] { seen.push_back("gone"); });
    world.Destroy(&d);
    world.StepFrames(30);
    EXPECT_EQ(c.calls.back(), "paused") << "the paused call fires once time runs again";
    EXPECT_TRUE(seen.empty()) << "a destroyed component's delayed calls are dropped";
}

TEST(DelayedCalls, ACallMayCancelOrRequestItselfFromInside) {
    World world;
    Caller& c = world.CreateObject("c").AddComponent<Caller>();
    int repeats = 0;
    c.InvokeRepeating("repeat", 0.0f, 0.1f, [&] {
        if (++repeats == 3) c.CancelInvoke("repeat");
    });
    // The call cancels its own name and then uses its captures to ask again, so the callable has
    // to survive until it returns. It runs on frame 1, and the new request 30 frames later.
    c.Invoke("once", 0.0f, [&] {
        c.CancelInvoke("once");
        c.Invoke("once", 0.5f, [&] { c.calls.push_back("again@" + std::to_string(world.time().frameCount)); });
    });
    world.StepFrames(120);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(c.calls, (std::vector<std::string>{"again@31"}));
    EXPECT_FALSE(c.IsInvoking("repeat"));
}

TEST(DelayedCalls, ARepeatingCallKeepsItsStateWhileItsOwnRequestsGrowTheList) {
    World world;
    Caller& c = world.CreateObject("c").AddComponent<Caller>();
    std::vector<int> seen;
    // The count lives in the lambda itself, so calling a fresh copy each time would give 1, 1, 1,
    // 1.
    c.InvokeRepeating("tick", 0.0f, 0.1f, [&, n = 0]() mutable {
        seen.push_back(++n);
        // These requests make the list grow while the callable runs, so one still stored in it
        // could be moved away mid-call. They are due after 600 frames and do not fire here.
        for (int i = 0; i < 64; ++i) c.Invoke("later", 10.0f, [] {});
    });
    world.StepFrames(20);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(c.IsInvoking("tick"));
}

TEST(FixedSteps, OnePerFrameAtSixtyAndNoneAtScaleZero) {
    struct Counter : engine::Component {
        int fixed = 0;
        void OnFixedUpdate() override { ++fixed; }
    };
    World world;
    Counter& c = world.CreateObject("c").AddComponent<Counter>();
    world.StepFrames(60);
    EXPECT_EQ(c.fixed, 60);  // it starts before the first frame's fixed step
    // At 30 frames a second each frame holds two fixed steps, so 30 frames add 60.
    world.StepFrames(30, 30);
    EXPECT_EQ(c.fixed, 120);
    world.SetTimeScale(0);
    world.StepFrames(10);
    EXPECT_EQ(c.fixed, 120);
    world.SetTimeScale(1);
    world.Step(engine::kTicksPerSecond);  // a long hitch catches up at most 4 steps
    EXPECT_EQ(c.fixed, 124);
}

} // namespace
