/*
 * Checks the timed callbacks that RoutineUtils::Run builds and StartRoutine runs on a component in
 * a world. The wait counts game time, so each test steps frames up to the one before the call is
 * due, then one more. The tests also cover how a routine ends: after its call, without a callback,
 * or when its object is deactivated.
 */
#include "engine/core/World.h"
#include "game/foundation/RoutineUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The routines run on a RoutineUtils placed in the scene, at 60 frames a second.
class RoutineUtilsTest : public ::testing::Test {
protected:
    engine::World world;
    // Initialised from the world, so it must stay declared after it.
    RoutineUtils& host = world.CreateObject("routines").AddComponent<RoutineUtils>();
};

TEST_F(RoutineUtilsTest, RunCallsBackOnceAfterItsGameTimeAndThenLetsTheCallbackGo) {
    struct Case {
        const char* name;
        float time;
        double timeScale;
        int framesBefore;  // frames that pass with no call
    };
    // The call comes on the frame after framesBefore: 0.25 s is 15 frames, so 14 pass quietly, and
    // at half speed 1 s takes 120. Zero and negative times still wait for the first frame and do
    // not run inside StartRoutine.
    const Case cases[] = {
        {"one second", 1.0f, 1.0, 59},
        {"a quarter second", 0.25f, 1.0, 14},
        {"half speed", 1.0f, 0.5, 119},
        {"zero still yields a frame", 0.0f, 1.0, 0},
        {"negative still yields a frame", -3.0f, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World fresh;
        RoutineUtils& runner = fresh.CreateObject("routines").AddComponent<RoutineUtils>();
        fresh.SetTimeScale(c.timeScale);
        // One reference lives here and one in the callback's capture. A count back at 1 proves the
        // callback itself was destroyed, not merely run.
        auto held = std::make_shared<int>(0);
        int calls = 0;
        runner.StartRoutine("Run", RoutineUtils::Run(c.time, [held, &calls] { ++calls; }));
        EXPECT_EQ(held.use_count(), 2);
        fresh.StepFrames(c.framesBefore);
        EXPECT_EQ(calls, 0);
        fresh.StepFrames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(held.use_count(), 1) << "the callback is let go once it ran";
        EXPECT_FALSE(runner.IsRunning("Run"));
        fresh.StepFrames(120);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(RoutineUtilsTest, TheIndexedFormHandsItsIndexBack) {
    std::vector<int> heard;
    // All three waits end on the same frame, so the order heard is the order in which they were
    // started.
    for (int index : {4, 0, -2})
        host.StartRoutine(RoutineUtils::Run(0.5f, index, [&heard](int i) { heard.push_back(i); }));
    world.StepFrames(30);
    EXPECT_EQ(heard, (std::vector<int>{4, 0, -2})) << "in start order";
}

TEST_F(RoutineUtilsTest, WithoutACallbackTheRoutineJustEnds) {
    host.StartRoutine("Run", RoutineUtils::Run(0.1f, nullptr));
    host.StartRoutine("Indexed", RoutineUtils::Run(0.1f, 7, nullptr));
    // A wait of 0.1 s is six frames, by which time both forms must have ended despite having
    // nothing to call.
    world.StepFrames(6);
    EXPECT_FALSE(host.IsRunning("Run"));
    EXPECT_FALSE(host.IsRunning("Indexed"));
}

TEST_F(RoutineUtilsTest, TheWaitStandsStillWhileGameTimeIsStoppedAndEndsUnrunWithItsObject) {
    int calls = 0;
    host.StartRoutine("Run", RoutineUtils::Run(1.0f, [&calls] { ++calls; }));
    world.SetTimeScale(0.0);
    world.StepFrames(600);
    EXPECT_EQ(calls, 0);
    world.SetTimeScale(1.0);
    world.StepFrames(60);
    EXPECT_EQ(calls, 1);

    host.StartRoutine("Run", RoutineUtils::Run(1.0f, [&calls] { ++calls; }));
    world.StepFrames(30);
    // Half of the wait is still open here. Switching the object back on does not revive the
    // routine, and the 120 frames that follow would have been ample for the call.
    host.gameObject().SetActive(false);
    host.gameObject().SetActive(true);
    world.StepFrames(120);
    EXPECT_EQ(calls, 1) << "deactivating its object ended it";
}

} // namespace
