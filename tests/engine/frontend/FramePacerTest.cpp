#include "engine/frontend/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using engine::FramePacer;

// Runs frames that each take `work` seconds, waiting as told; gives the frames started in
// `seconds` of real time.
int FramesIn(FramePacer& pacer, double seconds, double work) {
    double now = 0.0;
    int frames = 0;
    while (now < seconds - 1e-9) {
        ++frames;
        now += work;
        now += pacer.WaitAfterFrame(now);
    }
    return frames;
}

TEST(FramePacer, HoldsTheRateWithoutDrift) {
    FramePacer pacer;
    pacer.SetTargetFrameRate(60);
    // Ten minutes of 4 ms frames is 36,000 frames, not one more or less.
    EXPECT_EQ(FramesIn(pacer, 600.0, 0.004), 36000);
}

TEST(FramePacer, ASlowFrameIsMadeUpButALongStallIsNotRaced) {
    FramePacer pacer;
    pacer.SetTargetFrameRate(50);  // 20 ms a frame
    EXPECT_NEAR(pacer.WaitAfterFrame(0.0), 0.02, 1e-12);
    // The second frame took 30 ms: the third starts at once and the fourth is back on time.
    EXPECT_EQ(pacer.WaitAfterFrame(0.05), 0.0);
    EXPECT_NEAR(pacer.WaitAfterFrame(0.055), 0.005, 1e-12);
    // A two-second stall (a dragged window): the schedule starts again from now instead of
    // owing a hundred frames.
    EXPECT_NEAR(pacer.WaitAfterFrame(2.0), 0.02, 1e-12);
    EXPECT_NEAR(pacer.WaitAfterFrame(2.03), 0.01, 1e-12);
}

TEST(FramePacer, NoTargetMeansNoWaiting) {
    FramePacer pacer;
    pacer.SetTargetFrameRate(0);
    EXPECT_EQ(pacer.WaitAfterFrame(1.0), 0.0);
    pacer.SetTargetFrameRate(-1);
    EXPECT_EQ(pacer.WaitAfterFrame(2.0), 0.0);
}

} // namespace
