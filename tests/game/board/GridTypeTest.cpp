// The expected numbers of every shape were counted from the shape drawings by a separate script,
// not by the code under test.
#include "game/board/layout/GridType.h"
#include "game/board/layout/ModifiedGrid.h"

#include "framework/EnumExtension.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vesk::Coord;
using Vesk::EnumExtension;
using Vesk::GridAttribute;
using Vesk::Quillo::GridType;
using Vesk::Quillo::ModifiedGrid;

// One row of expected numbers per shape. The name must equal the enum member's own name, since
// MaskMatchesTheDrawing compares the two and the test names are built from it.
struct ShapeCase {
    const char* name;
    GridType type;
    int32_t columns;
    int32_t rows;
    int32_t playable;
    int32_t warnings;
    // For the full Grid6x6 this is 0 + 1 + ... + 35 = 630. Mirrored shapes can share a sum, as
    // LeanRight and LeanLeft do with 2370; their bottom segments, columns 0 to 3 against 4 to 7,
    // tell those two apart.
    int32_t playableIndexSum; // sum of y * columns + x over the playable cells: catches a moved cell
    // A gap in the bottom row splits it into several runs: Twin97 has {0, 2} and {4, 6}, with
    // column 3 not playable.
    std::vector<std::pair<int32_t, int32_t>> bottomSegments; // first and last column of each run
};

// GoogleTest finds this by argument-dependent lookup and prints the shape's name for a failing
// case instead of the struct's raw contents.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

// The rows must stay in the order of the enum's values, because TableListsAllShapesInValueOrder
// compares them by index. In a row the columns come before the rows, so Grid7x6 reads 6, 7. The
// table is built on the first call and shared by the callers after that.
const std::vector<ShapeCase>& Shapes() {
    static const std::vector<ShapeCase> shapes{
        {"Grid6x6", GridType::Grid6x6, 6, 6, 36, 6, 630, {{0, 5}}},
        {"Grid7x6", GridType::Grid7x6, 6, 7, 42, 6, 861, {{0, 5}}},
        {"Grid8x6", GridType::Grid8x6, 6, 8, 48, 6, 1128, {{0, 5}}},
        {"Grid7x7", GridType::Grid7x7, 7, 7, 49, 7, 1176, {{0, 6}}},
        {"Grid8x7", GridType::Grid8x7, 7, 8, 56, 7, 1540, {{0, 6}}},
        {"Grid9x7", GridType::Grid9x7, 7, 9, 63, 7, 1953, {{0, 6}}},
        {"Grid10x7", GridType::Grid10x7, 7, 10, 70, 7, 2415, {{0, 6}}},
        {"Grid8x8", GridType::Grid8x8, 8, 8, 64, 8, 2016, {{0, 7}}},
        {"Grid9x8", GridType::Grid9x8, 8, 9, 72, 8, 2556, {{0, 7}}},
        {"Grid10x8", GridType::Grid10x8, 8, 10, 80, 8, 3160, {{0, 7}}},
        {"Grid11x8", GridType::Grid11x8, 8, 11, 88, 8, 3828, {{0, 7}}},
        {"Heart67", GridType::Heart67, 7, 6, 27, 7, 452, {{3, 3}}},
        {"Tile77", GridType::Tile77, 7, 7, 25, 7, 600, {{3, 3}}},
        {"Caro77", GridType::Caro77, 7, 7, 37, 7, 888, {{2, 4}}},
        {"Plus77", GridType::Plus77, 7, 7, 44, 10, 1091, {{0, 6}}},
        {"Cube77", GridType::Cube77, 7, 7, 29, 7, 752, {{2, 4}}},
        {"Twin97", GridType::Twin97, 7, 9, 57, 9, 1746, {{0, 2}, {4, 6}}},
        {"Hone97", GridType::Hone97, 7, 9, 55, 7, 1705, {{0, 2}, {4, 6}}},
        {"Htri97", GridType::Htri97, 7, 9, 57, 7, 1767, {{0, 2}, {4, 6}}},
        {"Spike97", GridType::Spike97, 7, 9, 51, 7, 1861, {{0, 6}}},
        {"Castle97", GridType::Castle97, 7, 9, 56, 7, 1918, {{0, 6}}},
        {"Arone97", GridType::Arone97, 7, 9, 54, 7, 1891, {{0, 6}}},
        {"C97", GridType::C97, 7, 9, 55, 15, 1789, {{0, 6}}},
        {"Stair97", GridType::Stair97, 7, 9, 42, 7, 1673, {{0, 6}}},
        {"Stail97", GridType::Stail97, 7, 9, 42, 7, 1617, {{0, 6}}},
        {"Burj97", GridType::Burj97, 7, 9, 39, 7, 1573, {{0, 6}}},
        {"Artwo97", GridType::Artwo97, 7, 9, 45, 7, 1696, {{0, 6}}},
        {"Smile97", GridType::Smile97, 7, 9, 56, 12, 1841, {{0, 6}}},
        {"LeanRight", GridType::LeanRight, 8, 10, 60, 8, 2370, {{0, 3}}},
        {"LeanLeft", GridType::LeanLeft, 8, 10, 60, 8, 2370, {{4, 7}}},
        {"Mural", GridType::Mural, 8, 10, 69, 15, 2686, {{1, 6}}},
        {"Twin108", GridType::Twin108, 8, 10, 66, 12, 2583, {{0, 2}, {5, 7}}},
        {"H108", GridType::H108, 8, 10, 64, 8, 2528, {{0, 2}, {5, 7}}},
        {"Apple", GridType::Apple, 8, 10, 56, 11, 2257, {{2, 5}}},
        {"MFalcon", GridType::MFalcon, 8, 10, 50, 8, 2287, {{2, 5}}},
        {"LeftCut", GridType::LeftCut, 8, 10, 65, 8, 2980, {{0, 7}}},
        {"RightCut", GridType::RightCut, 8, 10, 65, 8, 2915, {{0, 7}}},
        {"Ghost", GridType::Ghost, 8, 10, 68, 12, 2686, {{0, 2}, {5, 7}}},
        {"Platform", GridType::Platform, 8, 10, 52, 8, 2410, {{2, 7}}},
        {"Tetris", GridType::Tetris, 8, 10, 64, 11, 2747, {{1, 7}}},
        {"Zero", GridType::Zero, 8, 10, 64, 10, 2528, {{2, 5}}},
        {"LeftBlocks", GridType::LeftBlocks, 8, 10, 56, 8, 2684, {{0, 7}}},
        {"RightBlocks", GridType::RightBlocks, 8, 10, 56, 8, 2764, {{0, 7}}},
        {"Zipper", GridType::Zipper, 8, 10, 70, 13, 2923, {{0, 7}}},
        {"Spaceship", GridType::Spaceship, 8, 10, 60, 12, 2594, {{0, 2}, {5, 7}}},
        {"Heart108", GridType::Heart108, 8, 10, 70, 12, 2901, {{0, 7}}},
        {"Jenga", GridType::Jenga, 8, 10, 54, 14, 2210, {{2, 6}}},
        {"Sling", GridType::Sling, 8, 10, 62, 12, 2649, {{0, 7}}},
        {"Hourglass", GridType::Hourglass, 8, 10, 68, 12, 2686, {{0, 7}}},
        {"Cross", GridType::Cross, 8, 10, 68, 12, 2782, {{0, 7}}},
        {"Wave", GridType::Wave, 8, 10, 70, 12, 3029, {{0, 7}}},
        {"Matryoshka", GridType::Matryoshka, 8, 10, 66, 12, 2935, {{0, 7}}},
    };
    return shapes;
}

class GridTypeShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(GridTypeShape, MaskMatchesTheDrawing) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(Engine::EnumName(c.type), c.name);
    const GridAttribute* attribute = EnumExtension::GetCustomAttribute<GridAttribute>(c.type);
    // Asserted because the lines below dereference the pointer; a shape with no mask attached
    // stops here.
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->Column(), c.columns);
    EXPECT_EQ(attribute->Row(), c.rows);
    ASSERT_EQ(attribute->Count(), c.columns * c.rows);
    int32_t playable = 0, indexSum = 0;
    for (int32_t i = 0; i < attribute->Count(); ++i) {
        // With entries limited to 0 and 1, adding them up counts the playable cells, and
        // multiplying by the index picks out the playable indices.
        ASSERT_TRUE(attribute->At(i) == 0 || attribute->At(i) == 1) << i;
        playable += attribute->At(i);
        // The mask is stored row by row from the top, so i equals y * columns + x. In Heart67 the
        // one playable bottom cell, column 3 of row 5, is index 5 * 7 + 3 = 38.
        indexSum += attribute->At(i) * i;
    }
    EXPECT_EQ(playable, c.playable);
    EXPECT_EQ(indexSum, c.playableIndexSum);
}

TEST_P(GridTypeShape, WarningCellsAndBottomSegments) {
    const ShapeCase& c = GetParam();
    // The position arguments do not matter here, as only cell coordinates are compared. Initialize
    // has to come first because the warning and bottom cells derive from the shape.
    ModifiedGrid grid(c.columns, c.rows, 1, Engine::Vector2(0, 0));
    grid.Initialize(c.type);
    EXPECT_EQ(static_cast<int32_t>(grid.GetWarningCoords().size()), c.warnings);
    std::vector<std::pair<int32_t, int32_t>> segments;
    for (const std::vector<Coord>& run : grid.GetBottomCoords()) {
        // front() and back() below need at least one cell, so an empty run ends the test here.
        ASSERT_FALSE(run.empty());
        for (size_t i = 0; i < run.size(); ++i) {
            // Rows count downwards, so the bottom row is the last one: y is 5 on a board of 6
            // rows.
            EXPECT_EQ(run[i].y, c.rows - 1);
            EXPECT_EQ(run[i].x, run.front().x + static_cast<int32_t>(i)); // contiguous, left to right
        }
        segments.emplace_back(run.front().x, run.back().x);
    }
    // Compares the order of the runs as well as their ends, so the left segment must come before
    // the right one.
    EXPECT_EQ(segments, c.bottomSegments);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, GridTypeShape, testing::ValuesIn(Shapes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridType, TableListsAllShapesInValueOrder) {
    const auto& table = Engine::EnumTableOf<GridType>();
    // Equal sizes are required before the loop, which uses one index for both lists. A shape added
    // to the enum fails here until it gets a row in Shapes().
    ASSERT_EQ(table.size(), Shapes().size());
    for (size_t i = 0; i < table.size(); ++i) {
        // The values must run from 0 without gaps, so an entry's position in the table is also its
        // number.
        EXPECT_EQ(Engine::ToUnderlying(table[i].Value), static_cast<int32_t>(i));
        EXPECT_EQ(table[i].Value, Shapes()[i].type);
    }
}

TEST(GridType, ValueNamingNoShapeThrows) {
    // The 52 shapes take the values 0 to 51, which makes 52 the first number naming none. It has
    // to move up when a shape is added.
    EXPECT_THROW(EnumExtension::GetCustomAttribute<GridAttribute>(static_cast<GridType>(52)),
                 Engine::EnumNotFound);
}

} // namespace
