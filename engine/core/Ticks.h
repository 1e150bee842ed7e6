#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

// Game clocks count integer ticks. 705,600,000 ticks a second divides evenly by every
// common frame rate (24, 25, 30, 48, 50, 60, 90, 120, 144, 240) and by 1000, so a
// second at 60 frames per second is exactly 60 steps and never drifts.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 705'600'000;

inline Ticks TicksFromSeconds(double seconds) {
    return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}
// Seconds held in a float, taken as the decimal they were written as: 0.2f is 0.2 s, not
// 0.2000000030 s, so a float duration of whole frames ends on its frame and not one later.
inline Ticks TicksFromFloatSeconds(float seconds) {
    if (!std::isfinite(seconds)) return 0;
    // Going through text is dear, and the same few durations come back again and again.
    struct Known {
        std::uint32_t bits = 0;
        Ticks ticks = 0;
        bool set = false;
    };
    thread_local Known known[64];
    std::uint32_t bits;
    std::memcpy(&bits, &seconds, sizeof bits);
    Known& slot = known[(bits ^ (bits >> 11) ^ (bits >> 22)) & 63u];
    if (slot.set && slot.bits == bits) return slot.ticks;
    char text[32];
    double value = seconds;
    auto written = std::to_chars(text, text + sizeof text, seconds);
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, value);
    slot = {bits, TicksFromSeconds(value), true};
    return slot.ticks;
}
// Float seconds carry a rounding error of well under a millionth, so a wait counts as over
// that much early: 1/60 s written as a float still ends on its frame.
inline Ticks WithFloatSlack(Ticks duration) { return duration - duration / 1'000'000; }
inline double SecondsFromTicks(Ticks ticks) { return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond); }
inline Ticks TicksPerFrame(int framesPerSecond) { return kTicksPerSecond / framesPerSecond; }

} // namespace engine
