#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// A seedable generator (xoshiro256**, seeded through splitmix64) whose output is
// the same on every machine and library for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t NextBits();

    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max], both ends included.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float Value();

    // The process-wide generator. One seeded from the system serves until another is
    // installed; installing null puts such a one back.
    static void Install(std::shared_ptr<Random> random);
    static Random& Shared();

private:
    // Uniform in [0, count), count > 0.
    std::uint64_t Below(std::uint64_t count);

    std::uint64_t state_[4] = {};
};

} // namespace engine
