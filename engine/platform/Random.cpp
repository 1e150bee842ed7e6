#include "engine/platform/Random.h"

#include <algorithm>
#include <random>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::shared_ptr<Random> SystemSeeded() {
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return std::make_shared<Random>(seed);
}

std::shared_ptr<Random>& Installed() {
    static std::shared_ptr<Random> random = SystemSeeded();
    return random;
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    // splitmix64 never gives four zero words, which xoshiro cannot leave.
    for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t Random::NextBits() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t count) {
    // Reject the top partial block so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
    std::uint64_t bits = NextBits();
    while (bits >= limit) bits = NextBits();
    return bits % count;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    // 2^24 + 1 evenly spaced values from 0 to 1, each exact in a float.
    constexpr std::uint64_t kSteps = 1ULL << 24;
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
    const float t = Value();
    // This blend gives min and max exactly at t = 0 and t = 1.
    const float value = (1.0f - t) * min + t * max;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

void Random::Install(std::shared_ptr<Random> random) { Installed() = random ? std::move(random) : SystemSeeded(); }

Random& Random::Shared() { return *Installed(); }

} // namespace engine
