/*
 * Checks the random generator: its exact output for given seeds, the bounds of its integer and
 * float ranges, and the installing of a shared instance. Every generator drawn from in a range
 * loop has a fixed seed, so a run that passes will pass again.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::Random;

// Fixed outputs pin the generator: saved seeds and replays must mean the same
// sequence on every machine and build.
TEST(Random, SameSeedGivesTheSameSequenceEverywhere) {
    Random random(42);
    EXPECT_EQ(random.NextBits(), 0x15780b2e0c2ec716ULL);
    EXPECT_EQ(random.NextBits(), 0x6104d9866d113a7eULL);
    EXPECT_EQ(random.NextBits(), 0xae17533239e499a1ULL);

    Random ranged(7);
    const int expected[] = {94, 74, 38, 64, 64};
    for (int value : expected) EXPECT_EQ(ranged.Range(0, 100), value);

    // Equal seeds must agree on each draw, while the neighbouring seed 124 has to differ at least
    // once in 100.
    Random a(123), b(123), c(124);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float x = a.Range(-1.0f, 1.0f);
        EXPECT_EQ(x, b.Range(-1.0f, 1.0f));
        differs |= x != c.Range(-1.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
    // Seeding again restarts the sequence from its first value, whatever was drawn before.
    a.Seed(42);
    EXPECT_EQ(a.NextBits(), 0x15780b2e0c2ec716ULL);
}

TEST(Random, IntegerRangesExcludeTheUpperBoundAndReachEveryValue) {
    Random random(1);
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 1}, {0, 3}, {-5, 5}, {10, 17}};
    for (const auto& c : cases) {
        std::set<int> seen;
        // The widest case has 10 values, so 2000 draws give each about 200 chances and a value
        // never seen means it cannot be reached.
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
    // An empty or reversed range returns its lower argument instead of failing.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
    for (int i = 0; i < 1000; ++i) {
        // The span here is 4294967295, which does not fit in an int, so the width has to be
        // computed in a wider or unsigned type.
        const int v = random.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatRangesStayWithinBothEnds) {
    Random random(9);
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        // Unlike the integer ranges, float ranges may return their upper bound.
        ASSERT_LE(v, 0.75f);
        const float u = random.Value();
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // About 20 of 20000 even draws fall in each outer thousandth, so missing one would show that
    // the values do not fill the range.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    const float reversed = random.Range(1.0f, -1.0f);
    EXPECT_GE(reversed, -1.0f);
    EXPECT_LE(reversed, 1.0f);
}

TEST(Random, InstalledGeneratorIsShared) {
    auto seeded = std::make_shared<Random>(42);
    Random::Install(seeded);
    EXPECT_EQ(&Random::Shared(), seeded.get());
    EXPECT_EQ(Random::Shared().NextBits(), 0x15780b2e0c2ec716ULL);
    // seeded still holds the old generator, so its address cannot be reused and the comparison is
    // sound.
    Random::Install(nullptr);
    EXPECT_NE(&Random::Shared(), seeded.get());
}

} // namespace
