/*
 * Checks the easing curves as pure functions from time to progress, without a world or running
 * tweens. One table gives each curve's value at its midpoint, and several tests walk it to cover
 * the ends, the middle and times out of range. Two further tests compare curves with each other,
 * so that a wrong shape between those points shows up as well. The last one changes the optional
 * parameters of the Back and Elastic curves.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Engine;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double S = 1.70158; // the usual Back overshoot

// The curve halfway through, worked out from the textbook formulas (t = 0.5).
struct Halfway {
    Ease ease;
    double value;
};

// Each row is the formula with t = 0.5 put in. InBack, for example, is (S + 1)t^3 - S t^2, so (S +
// 1)/8 - S/4 = 0.3377 - 0.4254 = -0.0877: the curve is still below its start there.
const Halfway HalfwayTable[] = {
    {Ease::Linear, 0.5},
    {Ease::InSine, 1 - std::cos(Pi / 4)},
    {Ease::OutSine, std::sin(Pi / 4)},
    {Ease::InOutSine, 0.5},
    {Ease::InQuad, 0.25},
    {Ease::OutQuad, 0.75},
    {Ease::InOutQuad, 0.5},
    {Ease::InCubic, 0.125},
    {Ease::OutCubic, 0.875},
    {Ease::InOutCubic, 0.5},
    {Ease::InQuart, 0.0625},
    {Ease::OutQuart, 0.9375},
    {Ease::InOutQuart, 0.5},
    {Ease::InQuint, 0.03125},
    {Ease::OutQuint, 0.96875},
    {Ease::InOutQuint, 0.5},
    {Ease::InExpo, std::pow(2.0, -5)},
    {Ease::OutExpo, 1 - std::pow(2.0, -5)},
    {Ease::InOutExpo, 0.5},
    {Ease::InCirc, 1 - std::sqrt(0.75)},
    {Ease::OutCirc, std::sqrt(0.75)},
    {Ease::InOutCirc, 0.5},
    {Ease::InBack, (S + 1) / 8 - S / 4},
    {Ease::OutBack, 1 - (S + 1) / 8 + S / 4},
    {Ease::InOutBack, 0.5},
    // -2^(10t - 10) sin((10t - 10.75) 2pi/3) and its mirror; the in-out curve crosses 0.5 at the middle.
    {Ease::InElastic, -std::pow(2.0, -5) * std::sin(-5.75 * 2 * Pi / 3)},
    {Ease::OutElastic, std::pow(2.0, -5) * std::sin(4.25 * 2 * Pi / 3) + 1},
    {Ease::InOutElastic, 0.5},
    // OutBounce(0.5) lies on the second arch: 7.5625 (0.5 - 1.5/2.75)^2 + 0.75.
    {Ease::InBounce, 1 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75)},
    {Ease::OutBounce, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
    {Ease::InOutBounce, 0.5},
};

// Ties the table to the enum: a new Ease value fails here until it has a row above and a function
// of its own.
TEST(TweenEase, EveryCurveIsInTheTable) {
    EXPECT_EQ(std::size(HalfwayTable), EnumInfo<Ease>::Table.size());
    for (const auto& entry : EnumInfo<Ease>::Table)
        EXPECT_NE(entry.Info.Function, nullptr) << entry.Name;
}

TEST(TweenEase, StartsAtZeroEndsAtOneAndMatchesTheFormulaHalfway) {
    for (const auto& row : HalfwayTable) {
        std::string name = EnumName(row.ease);
        // Both ends are compared exactly, because tweens rely on landing on their target without a
        // rounding error.
        EXPECT_EQ(EvaluateEase(row.ease, 0), 0.f) << name;
        EXPECT_EQ(EvaluateEase(row.ease, 1), 1.f) << name;
        // The curve is computed in float and the table in double, hence the tolerance.
        EXPECT_NEAR(EvaluateEase(row.ease, 0.5f), row.value, 1e-5) << name;
    }
}

// It is the time that is held, not the value: Back and Elastic may still leave the range 0 to 1
// during the pass.
TEST(TweenEase, TimeOutsideThePassIsHeldAtTheEnds) {
    for (const auto& row : HalfwayTable) {
        EXPECT_EQ(EvaluateEase(row.ease, -0.5f), 0.f) << EnumName(row.ease);
        EXPECT_EQ(EvaluateEase(row.ease, 1.5f), 1.f) << EnumName(row.ease);
    }
}

// Each Out curve is its In curve turned half round: Out(t) = 1 - In(1 - t).
TEST(TweenEase, OutCurvesMirrorTheirInCurves) {
    const std::pair<Ease, Ease> families[] = {
        {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
    };
    // For example OutQuad(0.1) = 0.19 and 1 - InQuad(0.9) = 1 - 0.81 = 0.19. The points avoid 0,
    // 0.5 and 1, which the table already covers.
    for (auto [in, out] : families)
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(EvaluateEase(out, t), 1 - EvaluateEase(in, 1 - t), 1e-5)
                << EnumName(out) << " at " << t;
}

// The first half of an in-out curve is the in curve at double speed, halved (quarter points).
TEST(TweenEase, InOutCurvesAreTheInCurveSpedUp) {
    // Back and Elastic are not listed, since their usual in-out forms use other constants than the
    // in curves and do not follow this rule.
    const std::pair<Ease, Ease> families[] = {
        {Ease::InSine, Ease::InOutSine},   {Ease::InQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::InOutCubic}, {Ease::InQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::InOutQuint}, {Ease::InExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::InOutCirc},   {Ease::InBounce, Ease::InOutBounce},
    };
    for (auto [in, inOut] : families) {
        // InOutQuad(0.25) = 2 * 0.0625 = 0.125, which is InQuad(0.5) / 2 = 0.25 / 2. The second
        // half mirrors it, giving 0.875 at 0.75.
        EXPECT_NEAR(EvaluateEase(inOut, 0.25f), EvaluateEase(in, 0.5f) / 2, 1e-5) << EnumName(inOut);
        EXPECT_NEAR(EvaluateEase(inOut, 0.75f), 1 - EvaluateEase(in, 0.5f) / 2, 1e-5) << EnumName(inOut);
    }
}

TEST(TweenEase, BackOvershootAndElasticShapeCanBeSet) {
    EaseParameters none;
    none.Overshoot = 0; // Back without overshoot is a plain cubic
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, none), 0.125, 1e-6);
    EaseParameters small;
    small.Amplitude = 0; // below 1 counts as 1: the usual curve
    for (float t : {0.2f, 0.5f, 0.8f})
        EXPECT_NEAR(EvaluateEase(Ease::InElastic, t, small), EvaluateEase(Ease::InElastic, t), 1e-6);
    EaseParameters slow;
    slow.Period = 0.6f;
    // Only checks that the period has an effect; the exact value is left open.
    EXPECT_GT(std::fabs(EvaluateEase(Ease::OutElastic, 0.5f, slow) - EvaluateEase(Ease::OutElastic, 0.5f)),
              1e-3);
}

} // namespace
