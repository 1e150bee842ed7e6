#include "engine/frontend/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond == fps_) return;
    fps_ = framesPerSecond;
    started_ = false;
}

double FramePacer::WaitAfterFrame(double now) {
    if (fps_ <= 0) return 0.0;
    const double period = 1.0 / fps_;
    const bool stalled = started_ && origin_ + static_cast<double>(frames_ + 1) * period < now - kMaxLagFrames * period;
    if (!started_ || stalled) {
        started_ = true;
        origin_ = now;
        frames_ = 0;
    }
    // Counted from the origin rather than summed, so hours of frames add no rounding drift.
    const double due = origin_ + static_cast<double>(++frames_) * period;
    return std::max(0.0, due - now);
}

} // namespace engine
