// Expected sequences come from a separate reference model of the generator (arbitrary-precision
// integers with explicit 32-bit wrapping), not from this implementation.
#include "framework/utilities/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

using Vesk::Quillo::SeededRandom;

// This value has no positive counterpart in 32 bits, so taking the magnitude of such a seed needs
// a special case. The table expects it to draw exactly what IntMax draws.
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

// Each call builds a fresh generator, so the result depends on the arguments alone and element 0
// is the first draw after seeding. Tests can therefore use a vector index as the zero-based draw
// number.
std::vector<int32_t> Draw(int32_t seed, int32_t minValue, int32_t maxValue, size_t count) {
    SeededRandom random(seed);
    std::vector<int32_t> values;
    for (size_t i = 0; i < count; ++i)
        values.push_back(random.Next(minValue, maxValue));
    return values;
}

// One row of the reference table. The minimum can be drawn and the maximum cannot, which is why
// the row with range 0 to 1 expects nothing but zeros.
struct SequenceCase {
    // Becomes the suffix of the generated test's name. GoogleTest accepts only letters, digits and
    // underscores there and wants no duplicates within a suite, hence SeedMinus1 rather than a
    // minus sign.
    const char* name;
    int32_t seed;
    int32_t minValue;
    int32_t maxValue;
    // Its length also decides how many draws are made, so rows may be of different lengths. An
    // empty list would pass without drawing anything.
    std::vector<int32_t> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SequenceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << c.name;
}

class SeededRandomSequence : public testing::TestWithParam<SequenceCase> {};

// The rows can be checked against one another. Seed 0 over 0 to 100 starts 72, 81, 76, and over
// -50 to 50 it starts 22, 31, 26, the same draws shifted by 50. Wide ranges use two samples per
// draw: for seed 1000000000 the one-sample draws are 1965755388, 874852998, 527432995, while the
// full range starts -1965755390, -527432997, so its second draw lines up with the third sample.
TEST_P(SeededRandomSequence, MatchesReferenceSequence) {
    const SequenceCase& c = GetParam();
    // The whole vectors are compared, so a sequence that is right but shifted by one draw fails as
    // well.
    EXPECT_EQ(Draw(c.seed, c.minValue, c.maxValue, c.expected.size()), c.expected);
}

// Small ranges: the stored levels draw like this.
INSTANTIATE_TEST_SUITE_P(
    SmallRange, SeededRandomSequence,
    testing::Values(SequenceCase{"Seed0", 0, 0, 100, {72, 81, 76, 55, 20, 55, 90, 44}},
                    SequenceCase{"Seed42", 42, 0, 100, {66, 14, 12, 52, 16, 26, 72, 51}},
                    SequenceCase{"Seed1", 1, 0, 100, {24, 11, 46, 77, 65, 43, 35, 94}},
                    SequenceCase{"SeedMinus1", -1, 0, 100, {24, 11, 46, 77, 65, 43, 35, 94}},
                    // The seeds below are where a port without wrap-around goes wrong.
                    SequenceCase{"SeedIntMax", IntMax, 0, 100, {72, 81, 76, 55, 20, 55, 90, 44}},
                    SequenceCase{"SeedMinusIntMax", -IntMax, 0, 100, {72, 81, 76, 55, 20, 55, 90, 44}},
                    SequenceCase{"SeedIntMin", IntMin, 0, 100, {72, 81, 76, 55, 20, 55, 90, 44}},
                    SequenceCase{"Seed1000000000", 1000000000, 0, 100, {91, 40, 24, 14, 97, 24, 49, 25}},
                    SequenceCase{
                        "SeedMinus1000000000", -1000000000, 0, 100, {91, 40, 24, 14, 97, 24, 49, 25}},
                    SequenceCase{"Seed2000000000", 2000000000, 0, 100, {10, 99, 72, 72, 73, 92, 8, 7}},
                    SequenceCase{"SeedMinus2000000000", -2000000000, 0, 100, {10, 99, 72, 72, 73}},
                    SequenceCase{"SeedAtSeedBase", 161803398, 0, 100, {76, 17, 78, 0, 4, 18, 7, 54}},
                    SequenceCase{"SeedPastSeedBase", 161803399, 0, 100, {28, 47, 48, 21, 50, 5, 52, 4}},
                    SequenceCase{"NegativeMinimum0", 0, -50, 50, {22, 31, 26, 5, -30}},
                    SequenceCase{"NegativeMinimum1000000000", 1000000000, -50, 50, {41, -10, -26, -36, 47}},
                    SequenceCase{"NegativeMinimum2000000000", 2000000000, -50, 50, {-40, 49, 22, 22, 23}},
                    SequenceCase{"RangeOfOne", 7, 0, 1, {0, 0, 0}},
                    SequenceCase{"TopOfIntRange", 7, IntMax - 1, IntMax, {IntMax - 1, IntMax - 1}},
                    SequenceCase{"BottomOfIntRange", 3, IntMin, IntMin + 1, {IntMin, IntMin}}),
    [](const auto& info) { return std::string(info.param.name); });

// A range of exactly 2^31 - 1 is still one sample; wider ranges combine two.
INSTANTIATE_TEST_SUITE_P(
    WideRange, SeededRandomSequence,
    testing::Values(
        SequenceCase{
            "FullIntSeed0", 0, IntMin, IntMax, {-1559595548, 1649316165, 442452828, -1945678310, 2099272108}},
        SequenceCase{"FullIntSeedIntMax",
                     IntMax,
                     IntMin,
                     IntMax,
                     {-1559595548, 1649316171, 442452828, -1945678310, 2099272108}},
        SequenceCase{"FullIntSeedIntMin",
                     IntMin,
                     IntMin,
                     IntMax,
                     {-1559595548, 1649316171, 442452828, -1945678310, 2099272108}},
        SequenceCase{"FullIntSeed1000000000",
                     1000000000,
                     IntMin,
                     IntMax,
                     {-1965755390, -527432997, -2086242698, 1061860701, -840983564}},
        SequenceCase{"FullIntSeed2000000000",
                     2000000000,
                     IntMin,
                     IntMax,
                     {224431582, -1553033467, -1582548918, -178043098, -1730178664}},
        SequenceCase{"FullIntStartingAtMinimum", IntMin, IntMin, IntMax, {-1559595548, 1649316171}},
        SequenceCase{"OneSampleRangeSeed0", 0, 0, IntMax, {1559595546, 1755192844, 1649316166}},
        SequenceCase{"OneSampleRangeSeedIntMax", IntMax, 0, IntMax, {1559595546, 1755192844, 1649316172}},
        SequenceCase{
            "OneSampleRangeSeed1000000000", 1000000000, 0, IntMax, {1965755388, 874852998, 527432995}},
        SequenceCase{
            "OneSampleRangeSeed2000000000", 2000000000, 0, IntMax, {224431583, 2141996799, 1553033465}},
        SequenceCase{"TwoSampleRangeSeed0", 0, -1, IntMax, {293944049, 1898399906, 1294968237}},
        SequenceCase{"TwoSampleRangeSeedIntMin", IntMin, -1, IntMax, {293944049, 1898399909, 1294968237}},
        SequenceCase{"TwoSampleRangeSeed1000000000", 1000000000, -1, IntMax, {90864128, 810025325, 30620474}},
        SequenceCase{
            "TwoSampleRangeSeed2000000000", 2000000000, -1, IntMax, {1185957614, 297225089, 282467364}}),
    [](const auto& info) { return std::string(info.param.name); });

// The draws named below are counted from zero, so they are the vector indexes 15 and 27, and 28
// draws are just enough to reach the last one.
TEST(SeededRandom, MultipliesByTheReciprocalInsteadOfDividing) {
    // Draws 15 and 27 of seed 0 over the widest one-sample range are where sample / 2147483647
    // would round up and give one more (65212616, 1476653312).
    const std::vector<int32_t> values = Draw(0, 0, IntMax, 28);
    // The draws just before the two sensitive ones are checked too. If they match and the next one
    // is off by one, the scaling is at fault and not the position in the sequence.
    EXPECT_EQ(values[14], 2109153755);
    EXPECT_EQ(values[15], 65212615);
    EXPECT_EQ(values[26], 2005789796);
    EXPECT_EQ(values[27], 1476653311);
}

// Two checks cover 200 draws without listing them: the last four values pin the state at the end,
// and the sum covers the values before them. The sum alone would not notice draws in the wrong
// order.
TEST(SeededRandom, LongRunWrapsItsTableIndexes) {
    const std::vector<int32_t> values = Draw(12345, 0, 1000, 200);
    EXPECT_EQ(std::vector<int32_t>(values.begin() + 196, values.end()),
              (std::vector<int32_t>{618, 675, 241, 165}));
    int64_t sum = 0;
    for (int32_t v : values)
        sum += v;
    EXPECT_EQ(sum, 95248);
}

// Seed 0 draws 72 and then 81 over 0 to 100. Getting 81 here shows that the empty range used up
// the first sample, so returning early without sampling would shift each later draw.
TEST(SeededRandom, EmptyRangeGivesMinimumAndStillConsumesASample) {
    SeededRandom random(0);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0, 100), 81);
}

// Equal bounds are accepted, as the test above shows. The exception starts where the minimum is
// greater than the maximum.
TEST(SeededRandom, MinimumAboveMaximumIsRejected) {
    SeededRandom random(0);
    EXPECT_THROW(random.Next(1, 0), std::out_of_range);
    // The bounds have to be compared directly. IntMin - IntMax is -4294967295, which wraps to 1 in
    // 32 bits, so a check on the sign of a wrapped difference would let this call through.
    EXPECT_THROW(random.Next(IntMax, IntMin), std::out_of_range);
}

// Without a fixed seed there is no sequence to expect, so only the bounds are checked: -3 may be
// drawn, 4 may not, which leaves the seven values -3 to 3.
TEST(SeededRandom, ClockSeededDrawsStayInRange) {
    SeededRandom random;
    for (int i = 0; i < 1000; ++i) {
        const int32_t value = random.Next(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
    }
}

} // namespace
