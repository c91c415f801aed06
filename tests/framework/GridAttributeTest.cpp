/*
 * Checks the board mask, which is built either from a flat list of cells with a column count or
 * from a column and row count alone.
 */
#include "framework/GridAttribute.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace {

using Vesk::GridAttribute;

TEST(GridAttribute, ShapedMaskTakesRowsFromItsLength) {
    std::array<int32_t, 42> cells{};
    // Cells are stored row by row: 1 * 7 + 1 is 8. The row count follows as 42 / 7, which is 6.
    cells[8] = 1;
    const GridAttribute attribute(cells, 7);
    EXPECT_EQ(attribute.Column(), 7);
    EXPECT_EQ(attribute.Row(), 6);
    EXPECT_EQ(attribute.Count(), 42);
    EXPECT_EQ(attribute.At(8), 1); // cell (1, 1)
    EXPECT_EQ(attribute.Array(), std::vector<int32_t>(cells.begin(), cells.end()));
}

TEST(GridAttribute, PartialLastRowIsDropped) {
    const std::array<int32_t, 10> cells{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // 10 / 4 gives 2 full rows, and the remaining two cells do not make a third.
    EXPECT_EQ(GridAttribute(cells, 4).Row(), 2);
}

TEST(GridAttribute, RectangleIsAllPlayable) {
    const GridAttribute attribute(6, 6);
    EXPECT_EQ(attribute.Row(), 6);
    EXPECT_EQ(attribute.Column(), 6);
    EXPECT_EQ(attribute.Array(), std::vector<int32_t>(36, 1));
    const GridAttribute tall(11, 8);
    EXPECT_EQ(tall.Array().size(), 88u);
}

TEST(GridAttribute, ZeroColumnsIsRejected) {
    const std::array<int32_t, 4> cells{1, 1, 1, 1};
    // The row count is the length divided by the columns, so zero has to be refused.
    EXPECT_THROW(GridAttribute(cells, 0), std::invalid_argument);
}

} // namespace
