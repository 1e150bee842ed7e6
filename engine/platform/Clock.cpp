/*
 * Provides the process-wide clock and reads the system's wall and steady clocks. The installed
 * pointer is replaced in place, so a reference from Current() is good only while that clock stays
 * installed or has another owner.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {

namespace {
std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
} // namespace

void Clock::Install(std::shared_ptr<Clock> clock) {
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

Clock& Clock::Current() { return *Installed(); }

// RealtimeSeconds() counts from this moment, so each new SystemClock, such as the one made by
// installing null, starts again near zero.
SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

DateTime SystemClock::LocalNow() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime time;
    time.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    // A leap second reads as the last ordinary second of its minute.
    time.second = local.tm_sec < 60 ? local.tm_sec : 59;
    // The remainder keeps the sign of the count, so an instant before 1970 can give -250, which
    // becomes 750 below.
    time.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    if (time.millisecond < 0) time.millisecond += 1000;
    return time;
}

double SystemClock::RealtimeSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void FakeClock::AdvanceLocal(std::chrono::milliseconds amount) {
    localNow_ = DateTimeFromMillisecondsSinceEpoch(MillisecondsSinceEpoch(localNow_) + amount.count());
}

} // namespace engine
