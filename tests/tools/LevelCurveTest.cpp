/*
 * Checks that a level curve read from JSON gives each level its values by its place in its range,
 * and that a malformed curve is refused with a message naming the fault. Both tests start from the
 * same two-range text; the second spoils one thing at a time in a fresh copy, so a refusal can
 * only come from that change.
 */
#include "tools/levels/LevelCurve.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Vesk::Quillo;
using namespace Vesk::Quillo::Levels;

Engine::Json Parse(const std::string& text) {
    return *Engine::JsonParse(text);
}

constexpr const char* TwoRanges =
    R"({"Ranges":[)"
    R"({"From":1,"To":5,"Shapes":["Grid8x6","Grid7x6"],"Difficulties":[0,0,1],"ImageDensity":[3,5],)"
    R"("Steps":[6,10],"AlwaysUpEvery":0,"MandatoryHeight":2,"Survival":[0.9,1]},)"
    R"({"From":6,"To":9,"Shapes":["Caro77"],"Difficulties":[2],"ImageDensity":[5,5],)"
    R"("Steps":[12,12],"AlwaysUpEvery":2,"MandatoryHeight":3,"Survival":[0.5,0.75]}]})";

TEST(LevelCurveTest, ALevelTakesItsRangesValuesCycledAndInterpolated) {
    const LevelCurve curve = LevelCurve::Parse(Parse(TwoRanges));
    // Lists cycle by the offset into the range, while pairs run evenly from the first level to the
    // last and are rounded. Level 2 is a quarter of the way through 1 to 5: density 3 + 0.25 * 2 =
    // 3.5 gives 4, steps 6 + 0.25 * 4 = 7. AlwaysUpEvery 2 marks the second and fourth level of 6
    // to 9, that is 7 and 9; 0 marks none.
    struct Case {
        int32_t Id;
        GridType Shape;
        int32_t Difficulty, Density, Steps;
        bool AlwaysUp;
    } cases[] = {
        {1, GridType::Grid8x6, 0, 3, 6, false}, {2, GridType::Grid7x6, 0, 4, 7, false},
        {3, GridType::Grid8x6, 1, 4, 8, false}, {5, GridType::Grid8x6, 0, 5, 10, false},
        {6, GridType::Caro77, 2, 5, 12, false}, {7, GridType::Caro77, 2, 5, 12, true},
        {9, GridType::Caro77, 2, 5, 12, true},
    };
    for (const Case& c : cases) {
        const LevelSpec spec = curve.SpecOf(c.Id);
        EXPECT_EQ(spec.ID, c.Id);
        EXPECT_EQ(spec.Shape, c.Shape) << c.Id;
        EXPECT_EQ(spec.Difficulty, c.Difficulty) << c.Id;
        EXPECT_EQ(spec.ImageDensity, c.Density) << c.Id;
        EXPECT_EQ(spec.Steps, c.Steps) << c.Id;
        EXPECT_EQ(spec.AlwaysUp, c.AlwaysUp) << c.Id;
    }
    EXPECT_EQ(curve.SpecOf(8).MandatoryHeight, 3);
    EXPECT_FLOAT_EQ(curve.SpecOf(8).MinSurvival, 0.5f);
    EXPECT_THROW(curve.SpecOf(10), CurveError);
    EXPECT_NO_THROW(curve.CheckCovers(1, 9));
    EXPECT_THROW(curve.CheckCovers(1, 10), CurveError);
    // The curve has to begin at the first level asked for: starting earlier, at 1, is refused as
    // well.
    EXPECT_THROW(curve.CheckCovers(2, 9), CurveError);
}

TEST(LevelCurveTest, BadCurvesAreRefusedSayingWhere) {
    const Engine::Json good = Parse(TwoRanges);
    // The unspoiled text has to parse, or the refusals below would prove nothing.
    ASSERT_NO_THROW(LevelCurve::Parse(good));
    // Messages count ranges from 0, so the second one appears as "range 1".
    struct Case {
        const char* Key;   // of the second range; null: the root is replaced
        const char* Value; // null: the key is removed
        const char* Says;
    } cases[] = {
        {nullptr, R"({"Levels":[]})", "Ranges"},
        {"Shapes", R"(["Grid5x5"])", "Grid5x5"},
        {"Shapes", "[]", "range 1, \"Shapes\""},
        {"ImageDensity", R"(["5",5])", "range 1, \"ImageDensity\""},
        {"ImageDensity", "[5,40]", "outside 1 to 36"},
        {"Steps", "[12,6]", "downwards"},
        {"Survival", "[0.5,2]", "range 1, \"Survival\""},
        {"Difficulties", "[1.5]", "range 1, \"Difficulties\""},
        {"AlwaysUpEvery", nullptr, "range 1, \"AlwaysUpEvery\" is missing"},
    };
    for (const Case& c : cases) {
        Engine::Json curve = good;
        if (!c.Key)
            curve = Parse(c.Value);
        else if (!c.Value)
            curve["Ranges"][1].erase(c.Key);
        else
            curve["Ranges"][1][c.Key] = Parse(c.Value);
        try {
            LevelCurve::Parse(curve);
            // Reached only when Parse did not throw; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << (c.Key ? c.Key : "root") << " was accepted";
        } catch (const CurveError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Says), std::string::npos) << error.what();
        }
    }
}

} // namespace
