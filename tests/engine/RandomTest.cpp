/*
 * Checks a seeded random source for repeatable sequences, integer and float bounds, and even
 * spread. Drawing is done through static calls on shared state, so each test seeds first and then
 * draws in a fixed order. That makes the statistical checks judge the same numbers on each run,
 * and their tolerances need only fit that one sequence.
 */
#include "engine/system/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace {

using Engine::Random;

TEST(RandomTest, SameSeedSameNumbers) {
    // Mixes integer, float and disc draws, 60 numbers in all, so one seed has to govern all three
    // kinds of call.
    auto draw = [] {
        std::vector<float> numbers;
        for (int i = 0; i < 20; ++i) {
            numbers.push_back(static_cast<float>(Random::Range(0, 1000)));
            numbers.push_back(Random::Range(-5.0f, 5.0f));
            numbers.push_back(Random::InsideUnitCircle().x);
        }
        return numbers;
    };
    Random::SeedForTests(42);
    std::vector<float> first = draw();
    Random::SeedForTests(42);
    EXPECT_EQ(draw(), first);
    Random::SeedForTests(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, IntegerRangesIncludeMinAndExcludeMax) {
    Random::SeedForTests(7);
    // INT_MIN to INT_MAX spans 2^32 - 1 values, more than an int can hold, while {0, 1} and {5, 6}
    // leave a single legal result.
    struct Case {
        int min, maxExclusive;
    } cases[] = {
        {0, 1}, {0, 2}, {-3, 3}, {5, 6}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 1, INT_MAX}};
    for (const auto& c : cases)
        for (int i = 0; i < 2000; ++i) {
            int n = Random::Range(c.min, c.maxExclusive);
            ASSERT_GE(n, c.min);
            ASSERT_LT(n, c.maxExclusive);
        }
    // An empty or reversed range yields its min instead of failing.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(RandomTest, IntegerRangeHitsEveryValueAlike) {
    Random::SeedForTests(11);
    std::array<int, 4> counts{};
    for (int i = 0; i < 8000; ++i)
        ++counts[static_cast<size_t>(Random::Range(0, 4))];
    // 8000 draws over 4 values average 2000 each with a standard deviation near 39, so 200 is a
    // wide margin.
    for (int count : counts)
        EXPECT_NEAR(count, 2000, 200);
}

TEST(RandomTest, FloatsStayWithinTheirBounds) {
    Random::SeedForTests(3);
    bool belowHalf = false, aboveHalf = false;
    for (int i = 0; i < 5000; ++i) {
        float value = Random::Value01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        (value < 0.5f ? belowHalf : aboveHalf) = true;
        float delay = Random::Range(0.0f, 0.2f);
        ASSERT_GE(delay, 0.0f);
        ASSERT_LE(delay, 0.2f);
    }
    EXPECT_TRUE(belowHalf && aboveHalf);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, InsideUnitCircleCoversTheWholeDisc) {
    Random::SeedForTests(5);
    std::array<int, 4> quadrants{};
    int outerRing = 0;
    for (int i = 0; i < 4000; ++i) {
        Engine::Vector2 point = Random::InsideUnitCircle();
        ASSERT_LE(point.Magnitude(), 1.0f);
        // A negative x adds 1 and a negative y adds 2, so (-, +) counts in slot 1 and (-, -) in
        // slot 3.
        ++quadrants[(point.x < 0 ? 1 : 0) + (point.y < 0 ? 2 : 0)];
        if (point.Magnitude() > 0.5f) ++outerRing;
    }
    for (int count : quadrants)
        EXPECT_GT(count, 800);
    // An even spread puts three quarters of the points outside radius 0.5.
    EXPECT_NEAR(outerRing, 3000, 200);
}

} // namespace
