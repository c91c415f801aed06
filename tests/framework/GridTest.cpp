/*
 * Checks the mapping between board cells and world positions, and the grid that also stores a
 * value per cell. Positions are cell centres, columns run to the right and rows run downwards from
 * the top. Converting a position to a cell never limits it to the board, so IsValid has to be
 * asked before the cell is used.
 */
#include "framework/Grid.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Vesk::Coord;
using Vesk::Grid;

TEST(Grid, PlacesCellsCentredOnOrigin) {
    const Grid<> grid(6, 10, Vector2(0, 2));
    // Half the distance between the outer cell centres: (6 - 1) / 2 is 2.5 and (10 - 1) / 2 is
    // 4.5. Top leaves out the origin's y of 2, which GetPosition adds to reach 6.5.
    EXPECT_FLOAT_EQ(grid.Left(), -2.5f);
    EXPECT_FLOAT_EQ(grid.Top(), 4.5f);
    EXPECT_EQ(grid.GetPosition(Coord(0, 0)), Vector2(-2.5f, 6.5f));
    EXPECT_EQ(grid.GetPosition(Coord(5, 9)), Vector2(2.5f, -2.5f));
    EXPECT_EQ(grid.GetCoord(Vector3(-2.5f, 6.5f, 0)), Coord(0, 0));
    EXPECT_EQ(grid.GetCoord(Vector3(2.5f, -2.5f, 0)), Coord(5, 9));
}

TEST(Grid, GetCoordRoundsHalvesToEven) {
    // Units of 1 around (0, 0): column c sits at x = c - 2.5, row r at y = 4.5 - r.
    const Grid<> grid(6, 10, Vector2(0, 0));
    // The inputs ending in a half are exact in binary, so they really are ties. The last case is
    // two ties as well: 102.5 goes to 102 and 104.5 to 104.
    struct Case {
        float x, y;
        Coord expected;
    } cases[] = {
        {-2.0f, 4.0f, Coord(0, 0)},   // 0.5 -> 0 (std::round would say 1)
        {-1.0f, 3.0f, Coord(2, 2)},   // 1.5 -> 2
        {0.0f, 2.0f, Coord(2, 2)},    // 2.5 -> 2 (std::round would say 3)
        {1.0f, 1.0f, Coord(4, 4)},    // 3.5 -> 4
        {-3.0f, 5.0f, Coord(0, 0)},   // -0.5 -> 0 (std::round would say -1)
        {-4.0f, 6.0f, Coord(-2, -2)}, // -1.5 -> -2
        {-2.1f, 3.9f, Coord(0, 1)},   // plain nearest otherwise
        {-1.9f, 4.1f, Coord(1, 0)},   {100.0f, -100.0f, Coord(102, 104)}, // outside the field, still named
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.GetCoord(Vector3(c.x, c.y, 0)), c.expected) << c.x << ", " << c.y;
}

TEST(Grid, GetCoordIgnoresDepth) {
    const Grid<> grid(3, 3, Vector2(1, 1));
    // The point is the origin, which in a 3 by 3 grid is the centre of the middle cell.
    EXPECT_EQ(grid.GetCoord(Vector3(1, 1, -10)), Coord(1, 1));
}

TEST(Grid, GetCoordFarAwaySaturatesInsteadOfOverflowing) {
    const Grid<> grid(3, 3, Vector2(0, 0));
    // The row is counted downwards, so a hugely negative y gives the largest row. Converting such
    // a float straight to int32_t would be undefined behaviour.
    EXPECT_EQ(grid.GetCoord(Vector3(1e20f, -1e20f, 0)),
              Coord(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()));
    // With y positive the row goes far the other way, and the cell must still count as outside.
    EXPECT_FALSE(grid.IsValid(grid.GetCoord(Vector3(1e20f, 1e20f, 0))));
}

TEST(Grid, GetPositionAndGetCoordInvertEachOther) {
    struct Case {
        const char* name;
        int32_t column, row;
        Vector2 origin;
        float horizontalUnit, verticalUnit;
    } cases[] = {
        {"even sizes", 8, 14, Vector2(0, 0), 1, 1},
        {"odd sizes", 7, 13, Vector2(0, 0), 1, 1},
        {"shifted", 7, 9, Vector2(-0.35f, 2.0f), 1, 1},
        {"far away", 8, 10, Vector2(1000.25f, -733.5f), 1, 1},
        {"wide cells", 5, 4, Vector2(3, -1), 2.5f, 0.75f},
    };
    // Every cell of each grid is converted there and back. The grid far from zero has coarser
    // float steps, and the one with wide cells would show a unit applied to the wrong axis.
    for (const Case& c : cases) {
        const Grid<> grid(c.column, c.row, c.origin, c.horizontalUnit, c.verticalUnit);
        for (int32_t x = 0; x < c.column; ++x) {
            for (int32_t y = 0; y < c.row; ++y) {
                const Vector2 p = grid.GetPosition(Coord(x, y));
                EXPECT_EQ(grid.GetCoord(p), Coord(x, y)) << c.name;
                // Anywhere well inside the cell maps back to it.
                const Vector2 nudge(0.4f * c.horizontalUnit, -0.4f * c.verticalUnit);
                // 0.4 of a unit stays below the half where rounding would move to the next cell.
                // Adding and subtracting the nudge tests both directions on each axis.
                EXPECT_EQ(grid.GetCoord(p + nudge), Coord(x, y)) << c.name;
                EXPECT_EQ(grid.GetCoord(p - nudge), Coord(x, y)) << c.name;
            }
        }
        // The field stays centred on its origin whatever the units.
        const Vector2 first = grid.GetPosition(Coord(0, 0));
        const Vector2 last = grid.GetPosition(Coord(c.column - 1, c.row - 1));
        // The midpoint between the first and last cell centres is the origin. The tolerance allows
        // for float rounding, which is larger around 1000.
        EXPECT_NEAR((first.x + last.x) / 2, c.origin.x, 1e-3) << c.name;
        EXPECT_NEAR((first.y + last.y) / 2, c.origin.y, 1e-3) << c.name;
    }
}

TEST(Grid, BoundsCoverTheFieldAroundOrigin) {
    // The expected size is the cell count times the unit, so 4 columns of 2 and 3 rows of 0.5 give
    // 8 by 1.5. Depth is zero.
    struct Case {
        const char* name;
        Grid<> grid;
        Engine::Bounds expected;
    } cases[] = {
        {"board", Grid<>(6, 10, Vector2(0, 2)), Engine::Bounds(Vector3(0, 2, 0), Vector3(6, 10, 0))},
        {"odd", Grid<>(7, 9, Vector2(-0.5f, 1.5f)),
         Engine::Bounds(Vector3(-0.5f, 1.5f, 0), Vector3(7, 9, 0))},
        // Its size must not depend on where it sits, even beyond its own half-width.
        {"off to the side", Grid<>(6, 10, Vector2(10, -20)),
         Engine::Bounds(Vector3(10, -20, 0), Vector3(6, 10, 0))},
        {"wide cells", Grid<>(4, 3, Vector2(0, 0), 2, 0.5f),
         Engine::Bounds(Vector3(0, 0, 0), Vector3(8, 1.5f, 0))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.grid.GetBounds(), c.expected) << c.name;
}

TEST(Grid, IsValidOnlyInsideTheField) {
    const Grid<> grid(6, 10, Vector2(0, 0));
    // Column 6 and row 10 are the first ones past the end, since counting starts at 0.
    // Coord::Default must never name a real cell.
    struct Case {
        Coord coord;
        bool valid;
    } cases[] = {
        {Coord(0, 0), true},   {Coord(5, 9), true},   {Coord(6, 0), false},    {Coord(0, 10), false},
        {Coord(-1, 0), false}, {Coord(0, -1), false}, {Coord::Default, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.IsValid(c.coord), c.valid) << c.coord.ToString();
}

TEST(GridOfValues, StartsWithTheDefaultInEveryCell) {
    const Grid<std::string> grid(3, 2, "empty", Vector2(0, 0));
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 2; ++y)
            EXPECT_EQ(grid(x, y), "empty");
}

TEST(GridOfValues, IndexerAndCoordAccessShareCells) {
    // The sides differ on purpose: with column and row swapped, (3, 1) would become (1, 3), which
    // is outside a grid of three rows.
    Grid<int> grid(4, 3, 0, Vector2(0, 0));
    grid(3, 1) = 7;
    EXPECT_EQ(grid.GetValue(Coord(3, 1)), 7);
    grid.SetValue(Coord(1, 2), 9);
    EXPECT_EQ(grid(1, 2), 9);
    // This is (1, 2) with its parts swapped, so it would hold 9 if the two ways of access
    // disagreed on the order.
    EXPECT_EQ(grid(2, 1), 0); // neighbours untouched: [column, row] not mixed up
}

TEST(GridOfValues, AccessOutsideTheFieldThrows) {
    Grid<int> grid(4, 3, 0, Vector2(0, 0));
    EXPECT_THROW(grid(4, 0), std::out_of_range);
    EXPECT_THROW(grid.GetValue(Coord::Default), std::out_of_range);
    // Row 3 is just past the last row, and writing there must throw as reading does.
    EXPECT_THROW(grid.SetValue(Coord(0, 3), 1), std::out_of_range);
}

TEST(GridOfValues, NoCellsWhenTheSizeIsBelowOne) {
    Grid<int> grid(0, 5, 1, Vector2(0, 0));
    EXPECT_THROW(grid(0, 0), std::out_of_range);
    // The product of -2 and -3 is 6, so a check on the cell count alone would take this for a real
    // grid. Construction must succeed and leave no valid cell.
    Grid<int> negative(-2, -3, 1, Vector2(0, 0));
    EXPECT_FALSE(negative.IsValid(Coord(0, 0)));
}

} // namespace
