/*
 * Checks how a camera size and origin are worked out so that a board of given rows and columns
 * fits a window of given aspect inside four margins. Frame() only computes, while Initialize()
 * also stores inputs and result in static state, which the first fixture resets around its tests.
 * A table pins exact numbers for chosen boards. The parameterized suite then checks the general
 * rule for each grid shape: margins kept, and the view no larger than needed.
 */
#include "game/board/layout/LayoutSettings.h"

#include "framework/EnumExtension.h"
#include "game/board/layout/GridType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Vector2;
using Vesk::EnumExtension;
using Vesk::GridAttribute;
using Vesk::Quillo::GridType;
using Vesk::Quillo::LayoutFraming;
using Vesk::Quillo::LayoutSettings;
using Vesk::Quillo::Padding;

// Width over height, 0.5625: the view is size * 2 high and size * 2 * 0.5625 wide.
constexpr float Portrait = 540.0f / 960.0f;
constexpr int32_t PreviewRows = 4;
// The order is top, right, bottom, left, as the uneven cases below show: 1.75 above and below,
// 0.65 at each side.
const Padding BoardPadding(1.75f, 0.65f, 1.75f, 0.65f); // the level controller's defaults

// The settings are static and outlive a test, so they are reset on both sides: no test here starts
// from another's state or leaves its own behind.
class LayoutSettingsTest : public testing::Test {
protected:
    void SetUp() override { LayoutSettings::ResetForTests(); }
    void TearDown() override { LayoutSettings::ResetForTests(); }
};

TEST_F(LayoutSettingsTest, FramesByHandComputedCases) {
    // Without margins the width needs column / (2 * aspect) and the height needs row / 2, and the
    // larger wins. For 20 rows by 8 columns at 0.5 that is 8 against 10, so 10.
    struct Case {
        const char* name;
        int32_t row, column;
        float aspect;
        Padding padding;
        float size;
        Vector2 origin;
    } cases[] = {
        {"square board fits by width", 8, 8, 0.5f, Padding(), 8.0f, Vector2(0, 0)},
        {"taller board still fits by width", 12, 8, 0.5f, Padding(), 8.0f, Vector2(0, 0)},
        {"too tall: fit the height", 20, 8, 0.5f, Padding(), 10.0f, Vector2(0, 0)},
        // Odd rows fit whole: half a row is not lost to integer halving.
        {"odd rows", 13, 7, Portrait, Padding(), 6.5f, Vector2(0, 0)},
        // Width fit: (8 + 0 + 1) / 1 = 9; 2 * 9 - 1.8 * 2.5 = 13.5 rows fit; centre away from the
        // larger margins: ((0 - 1) / 2, (1.8 * 0.5 - 1.8 * 2) / 2).
        {"uneven margins, width", 8, 8, 0.5f, Padding(2, 1, 0.5f, 0), 9.0f, Vector2(-0.5f, -1.35f)},
        // Height fit: 5 * 10 / ((10 - 2.5) / 2) = 13.333; s = 2.667; y = (1.333 - 5.333) / 2.
        {"uneven margins, height", 20, 8, 0.5f, Padding(2, 1, 0.5f, 0), 13.333333f, Vector2(-0.5f, -2.0f)},
        // 10 shape rows + 4 preview, 8 columns, portrait: width gives 8.27, which shows only 10.75
        // rows between the margins; the height fit is 35 / 3.25.
        {"tall board, game margins", 14, 8, Portrait, BoardPadding, 10.769231f, Vector2(0, 0)},
    };
    for (const Case& c : cases) {
        const LayoutFraming framing = LayoutSettings::Frame(c.row, c.column, c.aspect, c.padding);
        EXPECT_NEAR(framing.OrthographicSize, c.size, 1e-4) << c.name;
        EXPECT_NEAR(framing.Origin.x, c.origin.x, 1e-4) << c.name;
        EXPECT_NEAR(framing.Origin.y, c.origin.y, 1e-4) << c.name;
    }
}

TEST_F(LayoutSettingsTest, FrameTouchesNoState) {
    // This board frames to a size of 10, as in the table, which differs from the default, so a
    // stored result would show below.
    LayoutSettings::Frame(20, 8, 0.5f, Padding());
    EXPECT_EQ(LayoutSettings::OrthographicSize(), LayoutSettings::DEFAULT_ORTHOGRAPHIC_SIZE);
    EXPECT_EQ(LayoutSettings::Row(), 0);
}

TEST_F(LayoutSettingsTest, InitializeReplacesTheWholeState) {
    // The first call leaves other rows, uneven margins, a larger size and a shifted origin, so
    // anything the second call failed to replace would be seen.
    LayoutSettings::Initialize(20, 8, 0.5f, Padding(2, 1, 0.5f, 0));
    LayoutSettings::Initialize(8, 8, 0.5f, Padding());
    EXPECT_EQ(LayoutSettings::Row(), 8);
    EXPECT_EQ(LayoutSettings::Column(), 8);
    EXPECT_EQ(LayoutSettings::Aspect(), 0.5f);
    EXPECT_EQ(LayoutSettings::Padding(), Padding());
    EXPECT_FLOAT_EQ(LayoutSettings::OrthographicSize(), 8.0f);
    EXPECT_EQ(LayoutSettings::Origin(), Vector2(0, 0));
}

// Every shape, with its preview rows below, shows whole in a portrait window and inside the margins.
class LayoutSettingsShape : public testing::TestWithParam<GridType> {};

TEST_P(LayoutSettingsShape, BoardFitsInsidePortraitView) {
    const GridAttribute& shape = *EnumExtension::GetCustomAttribute<GridAttribute>(GetParam());
    for (const Padding& padding : {BoardPadding, Padding()}) {
        const LayoutFraming framing = LayoutSettings::Frame(shape, PreviewRows, Portrait, padding);
        const float size = framing.OrthographicSize;
        const float halfWidth = size * Portrait;
        // Top and bottom margins grow with the view, side margins do not. At size 10.769 and a
        // default of 5 the scale is 2.154, so 1.75 becomes 3.77 units above and below, leaving
        // 21.54 - 7.54 = 14 rows.
        const float scale = size / LayoutSettings::DEFAULT_ORTHOGRAPHIC_SIZE;
        const float rows = static_cast<float>(shape.Row() + PreviewRows);
        const float columns = static_cast<float>(shape.Column());
        const float left = framing.Origin.x - columns / 2, right = framing.Origin.x + columns / 2;
        const float bottom = framing.Origin.y - rows / 2, top = framing.Origin.y + rows / 2;
        constexpr float eps = 1e-4f;
        EXPECT_GE(left, -halfWidth + padding.left - eps);
        EXPECT_LE(right, halfWidth - padding.right + eps);
        EXPECT_GE(bottom, -size + scale * padding.bottom - eps);
        EXPECT_LE(top, size - scale * padding.top + eps);
        // And as large as it can be: one pair of margins is met exactly.
        const bool widthTight = std::abs(right - (halfWidth - padding.right)) < 1e-3f;
        // One edge of each pair is enough to look at, because the origin centres the board between
        // its two margins.
        const bool heightTight = std::abs(top - (size - scale * padding.top)) < 1e-3f;
        EXPECT_TRUE(widthTight || heightTight);
    }
}

// The values come from the enum's own table, so a shape added to it is tested without a change
// here. The enum names become test names, which gtest requires to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllShapes, LayoutSettingsShape, testing::ValuesIn([] {
                             std::vector<GridType> types;
                             for (const auto& entry : Engine::EnumTableOf<GridType>())
                                 types.push_back(entry.Value);
                             return types;
                         }()),
                         [](const auto& info) { return Engine::EnumName(info.param); });

} // namespace
