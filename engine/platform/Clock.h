#pragma once

#include "engine/platform/Date.h"

#include <chrono>
#include <memory>

namespace engine {

// The device's clocks: the local wall clock (which the user may set anywhere,
// including backwards) and a real-time clock that only runs forward.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime LocalNow() const = 0;
    // Seconds since the clock started, unaffected by the wall clock or game time scale.
    virtual double RealtimeSeconds() const = 0;

    Date Today() const { return LocalNow().date; }

    // The process-wide clock. The system clock serves until another is installed;
    // installing null puts the system clock back.
    static void Install(std::shared_ptr<Clock> clock);
    static Clock& Current();
};

class SystemClock final : public Clock {
public:
    SystemClock();
    DateTime LocalNow() const override;
    double RealtimeSeconds() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock for tests: both readings stay where they are set until moved.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime localNow = {}) : localNow_(localNow) {}

    DateTime LocalNow() const override { return localNow_; }
    double RealtimeSeconds() const override { return realtime_; }

    void SetLocalNow(const DateTime& localNow) { localNow_ = localNow; }
    // Moves the wall clock; a negative amount sets it back.
    void AdvanceLocal(std::chrono::milliseconds amount);
    void SetRealtime(double seconds) { realtime_ = seconds; }
    void AdvanceRealtime(double seconds) { realtime_ += seconds; }

private:
    DateTime localNow_;
    double realtime_ = 0.0;
};

} // namespace engine
