/*
 * Pins down ListExtensions::Shuffle, which reorders a list in place from a seed. Fixed expected
 * orders guard the exact sequence for given seeds, and the remaining tests check rules that hold
 * whatever the seed: every element moves, equal seeds agree, and lists too short to shuffle stay
 * as they are.
 */
#include "framework/extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Vesk::Extensions::ListExtensions;

std::vector<int> Iota(int count) {
    std::vector<int> values(static_cast<size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

struct ShuffleCase {
    int32_t seed;
    std::vector<int> expected;
};

// From a separate reference model of the generator and the swap loop.
TEST(ListExtensionsShuffle, MatchesReferenceOrder) {
    // Each order is one single cycle through all ten places. For seed 0, place 0 holds 7, place 7
    // holds 5, then 1, 8, 9, 6, 3, 4, 2 and back to 0.
    const ShuffleCase cases[] = {
        {0, {7, 8, 0, 4, 2, 1, 3, 5, 9, 6}},
        {42, {9, 5, 4, 2, 8, 7, 3, 0, 1, 6}},
        {7, {7, 9, 5, 8, 2, 1, 0, 4, 6, 3}},
        {123456, {5, 6, 3, 7, 1, 4, 9, 8, 0, 2}},
    };
    for (const ShuffleCase& c : cases) {
        std::vector<int> values = Iota(10);
        ListExtensions::Shuffle(values, c.seed);
        EXPECT_EQ(values, c.expected) << "seed " << c.seed;
    }
}

// With two elements the only order that moves both is the swap, so the seed cannot matter.
TEST(ListExtensionsShuffle, TwoElementsAlwaysSwap) {
    for (int32_t seed : {-1, 0, 1, 99, 2147483647}) {
        std::vector<std::string> values{"a", "b"};
        ListExtensions::Shuffle(values, seed);
        EXPECT_EQ(values, (std::vector<std::string>{"b", "a"})) << "seed " << seed;
    }
}

// Of the six orders of three elements only these two leave none in place. Both must turn up over
// the seeds, otherwise a fixed rotation would pass.
TEST(ListExtensionsShuffle, ThreeElementsGiveAThreeCycle) {
    const std::vector<std::string> left{"b", "c", "a"};
    const std::vector<std::string> right{"c", "a", "b"};
    bool sawLeft = false, sawRight = false;
    for (int32_t seed = -1; seed < 200; ++seed) {
        std::vector<std::string> values{"a", "b", "c"};
        ListExtensions::Shuffle(values, seed);
        sawLeft |= values == left;
        sawRight |= values == right;
        EXPECT_TRUE(values == left || values == right) << "seed " << seed;
    }
    EXPECT_TRUE(sawLeft && sawRight);
}

TEST(ListExtensionsShuffle, NoElementStaysInPlace) {
    for (int32_t seed = -1; seed < 300; ++seed) {
        std::vector<int> values = Iota(17);
        ListExtensions::Shuffle(values, seed);
        // Iota makes each value equal to its starting index, so a match means the element did not
        // move.
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NE(values[i], static_cast<int>(i)) << "seed " << seed;
    }
}

TEST(ListExtensionsShuffle, SameSeedSameOrder) {
    std::vector<int> first = Iota(40), second = Iota(40);
    ListExtensions::Shuffle(first, 2024);
    ListExtensions::Shuffle(second, 2024);
    EXPECT_EQ(first, second);
}

TEST(ListExtensionsShuffle, EmptyAndSingleListsAreLeftAlone) {
    std::vector<int> empty;
    ListExtensions::Shuffle(empty, 3);
    EXPECT_TRUE(empty.empty());
    std::vector<int> single{9};
    ListExtensions::Shuffle(single, 3);
    EXPECT_EQ(single, std::vector<int>{9});
}

TEST(ListExtensionsShuffle, WorksOnAnyIndexableList) {
    std::array<std::string, 2> fixed{"x", "y"};
    ListExtensions::Shuffle(fixed, 5);
    EXPECT_EQ(fixed, (std::array<std::string, 2>{"y", "x"}));
    // Indexing a vector<bool> yields a proxy object and not a bool&, so the shuffle must swap
    // without binding elements to plain references.
    std::vector<bool> flags{true, false};
    ListExtensions::Shuffle(flags, 5);
    EXPECT_EQ(flags, (std::vector<bool>{false, true}));
}

} // namespace
