#pragma once

namespace engine {

// Paces frames to a target rate on a real-time clock. Each frame is due one period after the
// previous one was due, not after it finished, so the rate holds without drift and a slow
// frame is made up by the next ones; after a stall of more than a few periods the schedule
// starts again from now instead of racing to catch up.
class FramePacer {
public:
    // 0 or less: no pacing.
    void SetTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return fps_; }

    // Called when a frame is done at `now` (seconds): how long to wait before the next one.
    double WaitAfterFrame(double now);

    static constexpr int kMaxLagFrames = 3;

private:
    int fps_ = 60;
    bool started_ = false;
    double origin_ = 0.0;     // when the schedule (re)started
    long long frames_ = 0;    // frames scheduled since then
};

} // namespace engine
