#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Adds in 64 bits and clamps to the 32-bit range, so a damaged stored counter or a huge
// reward can never wrap around.
inline int ClampedAdd(int value, std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The same, floored at 0: money and booster charges never go below nothing.
inline int FlooredAdd(int value, std::int64_t amount) { return std::max(0, ClampedAdd(value, amount)); }
