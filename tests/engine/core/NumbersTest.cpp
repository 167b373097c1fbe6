/*
 * Checks the numeric helpers: rounding and checked casts, seeded random streams, noise and a
 * spring. Exact results are compared where the rule is exact; the random and noise tests sample
 * many values and check bounds, repeatability and spread.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/CosmeticRandom.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/Rounding.h"
#include "engine/core/Spring.h"

namespace NumbersTest {
using namespace Engine;

TEST(Rounding, HalvesGoToEven) {
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2, while 2.5001 is no tie and
    // gives 3.
    const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0}, {-1.5, -2},
                                               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (auto [value, expected] : cases) EXPECT_EQ(expected, RoundHalfEven(value)) << value;
    EXPECT_EQ(2, RoundToInt(2.5f));
}

TEST(Rounding, CheckedCastThrowsOutOfRange) {
    // The cast truncates towards zero instead of rounding.
    EXPECT_EQ(-2, CheckedCast<int>(-2.9));
    EXPECT_EQ(2147483647, CheckedCast<int>(2147483647.0));
    EXPECT_EQ(std::numeric_limits<int64_t>::min(), CheckedCast<int64_t>(-9223372036854775808.0));
    const double bad[] = {std::nan(""), 2147483648.0, -2147483649.0, std::numeric_limits<double>::infinity()};
    for (double value : bad) EXPECT_THROW(CheckedCast<int>(value), ConversionError) << value;
    // 2^63 is the first double past the int64_t range, while -2^63 is its lowest value and still
    // converts.
    EXPECT_THROW(CheckedCast<int64_t>(9223372036854775808.0), ConversionError);
    EXPECT_THROW(CheckedCast<uint8_t>(-1.0), ConversionError);
}

TEST(Random, SeedsRepeatAndRangesHoldTheirEnds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        // All three generators advance on every pass, since |= does not short-circuit.
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper end; the float range below may return both ends.
        const int value = a.Range(0, 3);
        EXPECT_TRUE(value >= 0 && value < 3);
        seen.insert(value);
        const float f = a.Range(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1 && f <= 1);
        EXPECT_LE(glm::length(a.insideUnitCircle()), 1.0f);
        EXPECT_LE(glm::length(a.insideUnitSphere()), 1.0f);
    }
    EXPECT_EQ(3u, seen.size());
    EXPECT_EQ(5, a.Range(5, 5));
    // An empty or reversed integer range yields its first argument.
    EXPECT_EQ(5, a.Range(5, 2));
    Random::SeedShared(7);
    const float first = Random::Shared().value();
    Random::SeedShared(7);
    // This seeding and the draw after it sit between the shared seed and the shared draw, so a
    // common stream would change the value compared next.
    CosmeticRandom::Seed(7);
    // What only shows draws from its own stream: it never moves the gameplay draws.
    const float cosmetic = CosmeticRandom::Get().value();
    EXPECT_EQ(first, Random::Shared().value());
    CosmeticRandom::Seed(7);
    EXPECT_EQ(cosmetic, CosmeticRandom::Get().value());
}

TEST(Noise, SmoothAndRepeatable) {
    EXPECT_EQ(Noise::Perlin(3.3f, 1.7f), Noise::Perlin(3.3f, 1.7f));
    // Gradient noise is zero at whole coordinates, which lands on the middle of the 0 to 1 range.
    EXPECT_FLOAT_EQ(0.5f, Noise::Perlin(4, 2));
    float previous = Noise::Perlin(0.0f);
    float spread = 0;
    for (int i = 1; i < 1000; ++i) {
        const float value = Noise::Perlin(i * 0.01f);
        EXPECT_LT(std::fabs(value - previous), 0.05f);
        EXPECT_TRUE(value >= 0 && value <= 1);
        spread = std::fmax(spread, std::fabs(value - 0.5f));
        previous = value;
    }
    // A constant result would pass the smoothness check, so the noise must also leave the middle.
    EXPECT_GT(spread, 0.05f);
}

TEST(Spring, SettlesOnTheTarget) {
    Spring spring;
    float value = 0, velocity = 0;
    for (int i = 0; i < 500; ++i) value = spring.Step(value, velocity, 1.0f, 0.02f);
    EXPECT_NEAR(1, value, 1e-3f);
    // A zero time step returns the value as it is, even with a far target.
    EXPECT_EQ(value, spring.Step(value, velocity, 5.0f, 0.0f));
}

}  // namespace NumbersTest
