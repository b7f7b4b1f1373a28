/*
 * Checks plat::RandomInt against Reference, a separate implementation of a multiplicative
 * generator with multiplier 48271 and modulus 2^31-1. It covers several seeds, the fallback for
 * degenerate seeds, and staying inside the inclusive bounds.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/platform.h"

namespace {

// An independent calculation of the generator: the step in 64-bit
// arithmetic, the real from its definition.
struct Reference {
    std::uint64_t s;
    explicit Reference(std::int64_t seed) {
        // The seed is masked to 31 bits. Zero, or the modulus itself, would leave the state stuck
        // at zero, so both are replaced.
        s = static_cast<std::uint64_t>(seed) & 0x7fffffffu;
        if (s == 0 || s == 0x7fffffffu) s = 4660;
    }
    // The state is below 2^31, so the product stays below 2^47 and fits in 64 bits.
    std::uint64_t step() { return s = (s * 48271u) % 2147483647u; }
    double real() {
        const std::uint64_t a = step() % (1u << 29) / 4 * 4;
        const std::uint64_t b = step() % (1u << 29) / 8 * 8;
        // a is at most 2^29-4, and b/2^27 is below 4. Their sum is therefore below 2^29, which
        // keeps the result in [0, 1).
        return (static_cast<double>(a) + static_cast<double>(b) / (1u << 27)) / (1u << 29);
    }
    // Truncation with real below 1 keeps the value inside the bounds. For example, lo=2 and hi=5
    // give real*4 in [0,4), which becomes 2 to 5.
    int randomInt(int lo, int hi) { return lo + static_cast<int>(real() * (hi - lo + 1)); }
};

TEST(Random, MatchesAnIndependentCalculationForSeveralSeeds) {
    for (std::int64_t seed : {std::int64_t{1}, std::int64_t{4660}, std::int64_t{123456789},
                              std::int64_t{2147483646}, std::int64_t{0x1234567890}}) {
        plat::SeedRandom(seed);
        Reference ref(seed);
        for (int i = 0; i < 200; ++i) {
            // lo runs from -3 to 3, and the span grows up to 39.
            const int lo = i % 7 - 3, hi = lo + i % 40;
            ASSERT_EQ(plat::RandomInt(lo, hi), ref.randomInt(lo, hi)) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(Random, SeedsZeroAndModulusFallBackToTheDefault) {
    plat::SeedRandom(4660);
    const int a = plat::RandomInt(1, 1000000);
    for (std::int64_t seed : {std::int64_t{0}, std::int64_t{2147483647}}) {
        plat::SeedRandom(seed);
        // Seeds 0 and 2^31-1 must give the same first draw as the fallback seed.
        EXPECT_EQ(plat::RandomInt(1, 1000000), a) << seed;
    }
}

TEST(Random, StaysInsideTheInclusiveRange) {
    plat::SeedRandom(99);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = plat::RandomInt(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        sawLow |= v == 2;
        sawHigh |= v == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

}  // namespace
