/*
 * Checks that RandomNegativeInt counts down from -2 and starts over on reset; its state outlasts a
 * test, so the fixture resets it on both sides.
 */
#include "game/board/records/RandomNegativeInt.h"

#include <gtest/gtest.h>

namespace {

using Vesk::Quillo::RandomNegativeInt;

class RandomNegativeIntTest : public testing::Test {
protected:
    void SetUp() override { RandomNegativeInt::ResetForTests(); }
    void TearDown() override { RandomNegativeInt::ResetForTests(); }
};

TEST_F(RandomNegativeIntTest, CountsDownFromMinusTwo) {
    EXPECT_EQ(RandomNegativeInt::Get(), -2);
    EXPECT_EQ(RandomNegativeInt::Get(), -3);
    EXPECT_EQ(RandomNegativeInt::Get(), -4);
}

TEST_F(RandomNegativeIntTest, ResetStartsOverForTheNextTest) {
    // Ten calls use up -2 to -11; without the reset the next would be -12.
    for (int i = 0; i < 10; ++i)
        RandomNegativeInt::Get();
    RandomNegativeInt::ResetForTests();
    EXPECT_EQ(RandomNegativeInt::Get(), -2);
}

} // namespace
