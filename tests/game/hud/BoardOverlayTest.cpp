// The steps-left text under the board: "+n" while steps are left, nothing once the goal is reached.
#include "game/hud/screens/BoardOverlay.h"

#include <gtest/gtest.h>

namespace {

using Vesk::Quillo::BoardOverlay;

struct StepsCase {
    int32_t Left;
    const char* Text;
};

class StepsLeftText : public ::testing::TestWithParam<StepsCase> {};

TEST_P(StepsLeftText, ShowsAPlusAndTheStepsLeftOrNothing) {
    EXPECT_EQ(BoardOverlay::StepsLeftText(GetParam().Left), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepsLeftText,
                         ::testing::Values(StepsCase{8, "+8"}, StepsCase{3, "+3"}, StepsCase{1, "+1"},
                                           StepsCase{0, ""}, StepsCase{-2, ""}, StepsCase{120, "+120"}));

} // namespace
