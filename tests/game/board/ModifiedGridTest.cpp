/*
 * Checks a grid whose cells are playable or holes, filled by Initialize() from a named shape or
 * from a plain array. Row 0 is the top and y grows downwards. From the cells the grid derives the
 * runs of playable cells in its last row, and the warning cells, which are playable cells with the
 * top edge or a hole right above them. Initialize() has to come before the first
 * GetBottomCoords(), because the runs found then are kept.
 */
#include "game/board/layout/ModifiedGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace {

using Engine::Vector2;
using Vesk::Coord;
using Vesk::Quillo::GridType;
using Vesk::Quillo::ModifiedGrid;

// Columns come before rows here, while the digits in the shape names used below give rows first:
// Heart67 is 7 columns by 6 rows. The third constructor argument is the value cells hold until a
// mask is written.
ModifiedGrid Shape(GridType type, int32_t columns, int32_t rows) {
    ModifiedGrid grid(columns, rows, 1, Vector2(0, 0));
    grid.Initialize(type);
    return grid;
}

TEST(ModifiedGrid, HeartHasOneBottomCellAndSevenWarnings) {
    ModifiedGrid grid = Shape(GridType::Heart67, 7, 6);
    EXPECT_EQ(grid.GetBottomCoords(), (std::vector<std::vector<Coord>>{{Coord(3, 5)}}));
    // One cell per column, the topmost playable one. Row 0 has holes at both corners and at the
    // notch in column 3, so those three columns start at y 1.
    EXPECT_EQ(grid.GetWarningCoords(), (std::vector<Coord>{Coord(0, 1), Coord(1, 0), Coord(2, 0), Coord(3, 1),
                                                           Coord(4, 0), Coord(5, 0), Coord(6, 1)}));
}

TEST(ModifiedGrid, WarningCellsIncludeCellsRightBelowAHole) {
    // Plus77: a plus-shaped hole in the upper middle; cells under it are warning cells too.
    ModifiedGrid grid = Shape(GridType::Plus77, 7, 7);
    // Columns 2, 3 and 4 run through the hole and appear twice, once at the top and once just
    // below it; the other four appear once. The list goes column by column, then downwards.
    EXPECT_EQ(grid.GetWarningCoords(),
              (std::vector<Coord>{Coord(0, 0), Coord(1, 0), Coord(2, 0), Coord(2, 3), Coord(3, 0),
                                  Coord(3, 4), Coord(4, 0), Coord(4, 3), Coord(5, 0), Coord(6, 0)}));
}

TEST(ModifiedGrid, BottomRowSplitsAtHoles) {
    ModifiedGrid grid = Shape(GridType::Twin97, 7, 9);
    EXPECT_EQ(grid.GetBottomCoords(),
              (std::vector<std::vector<Coord>>{{Coord(0, 8), Coord(1, 8), Coord(2, 8)},
                                               {Coord(4, 8), Coord(5, 8), Coord(6, 8)}}));
}

TEST(ModifiedGrid, BottomSegmentsFromGivenArrays) {
    struct Case {
        const char* name;
        std::vector<int32_t> bottomRow;
        std::vector<std::vector<int32_t>> segmentColumns;
    } cases[] = {
        {"all holes", {0, 0, 0, 0}, {}},
        {"all playable", {1, 1, 1, 1}, {{0, 1, 2, 3}}},
        {"hole at both ends", {0, 1, 1, 0}, {{1, 2}}},
        {"alternating", {1, 0, 1, 0}, {{0}, {2}}},
        {"runs of one and three", {1, 0, 1, 1}, {{0}, {2, 3}}},
    };
    for (const Case& c : cases) {
        // Cells are given row by row from the top, so these four make a fully playable row 0 and
        // the case's four become row 1, the only one that should count.
        std::vector<int32_t> cells{1, 1, 1, 1};
        cells.insert(cells.end(), c.bottomRow.begin(), c.bottomRow.end());
        ModifiedGrid grid(4, 2, 0, Vector2(0, 0));
        grid.Initialize(cells);
        std::vector<std::vector<int32_t>> columns;
        for (const auto& run : grid.GetBottomCoords()) {
            // Each run gets a list of its own so that the splits are compared too: {1, 0, 1, 1}
            // must give {0} and {2, 3}, not {0, 2, 3}.
            columns.emplace_back();
            for (const Coord& coord : run) {
                EXPECT_EQ(coord.y, 1) << c.name;
                columns.back().push_back(coord.x);
            }
        }
        EXPECT_EQ(columns, c.segmentColumns) << c.name;
    }
}

TEST(ModifiedGrid, BottomSegmentsAreKeptFromTheFirstCall) {
    ModifiedGrid grid(3, 1, 1, Vector2(0, 0));
    // No mask has been written, so the initial value 1 makes one run of three cells. The new mask
    // below would split it in two, yet the first answer stays. The result is copied, so the
    // comparison does not rest on the grid's own list.
    const auto first = grid.GetBottomCoords();
    grid.Initialize(std::vector<int32_t>{1, 0, 1});
    EXPECT_EQ(grid.GetBottomCoords(), first);
}

TEST(ModifiedGrid, IsValidOnlyForPlayableCellsInside) {
    ModifiedGrid grid = Shape(GridType::Heart67, 7, 6);
    // Two playable cells, two holes inside the grid, then coordinates one step past the right,
    // bottom and left edges, and the default coordinate.
    struct Case {
        Coord coord;
        bool valid;
    } cases[] = {
        {Coord(1, 0), true},  {Coord(3, 5), true},  {Coord(0, 0), false},  {Coord(3, 0), false},
        {Coord(7, 1), false}, {Coord(0, 6), false}, {Coord(-1, 1), false}, {Coord::Default, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.IsValid(c.coord), c.valid) << c.coord.ToString();
}

TEST(ModifiedGrid, LaidOutGridKeepsPreviewRowsEmpty) {
    // The shape's rows plus four preview rows, default 0: only the shape's rows are filled.
    ModifiedGrid grid(7, 10, 0, Vector2(0, 0));
    grid.Initialize(GridType::Cube77);
    EXPECT_TRUE(grid.IsValid(Coord(3, 0)));
    EXPECT_TRUE(grid.IsValid(Coord(2, 6)));
    for (int32_t y = 7; y < 10; ++y)
        for (int32_t x = 0; x < 7; ++x)
            EXPECT_EQ(grid(x, y), 0);
    // The last row of the grid counts, not the last row of the shape. Row 9 is empty here, so
    // there are no segments, though the shape's row 6 is playable.
    EXPECT_TRUE(grid.GetBottomCoords().empty());
    ASSERT_NE(grid.Attribute(), nullptr);
    EXPECT_EQ(grid.Attribute()->Row(), 7);
}

TEST(ModifiedGrid, MaskTallerThanTheGridIsRejectedUntouched) {
    ModifiedGrid grid(7, 5, 1, Vector2(0, 0));
    EXPECT_THROW(grid.Initialize(GridType::Heart67), std::out_of_range);
    // The heart's top left corner is a hole, so a mask written even in part before the throw would
    // have turned this 1 into 0.
    EXPECT_EQ(grid(0, 0), 1);
    EXPECT_EQ(grid.Attribute(), nullptr);
}

TEST(ModifiedGrid, WarningCellsOfAFullRectangleAreTheTopRow) {
    ModifiedGrid grid = Shape(GridType::Grid8x6, 6, 8);
    std::vector<Coord> expected;
    for (int32_t x = 0; x < 6; ++x)
        expected.emplace_back(x, 0);
    EXPECT_EQ(grid.GetWarningCoords(), expected);
}

} // namespace
