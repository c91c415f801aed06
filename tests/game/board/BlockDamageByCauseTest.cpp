// Which causes each block and obstacle kind takes, and how a hit on one cell spreads through its
// block: the health of every cell of the block right after the hits.
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/items/SlidingDamaging.h"
#include "tests/game/board/BlockBoardFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardTesting;

using Make = DamagingPtr (*)();

// One row of the table. The length of After is also the number of cells the test reads, so it must
// match the block's width, stay within the board's four columns and be greater than HitCell.
struct DamageCase {
    const char* Name;
    BlockType Type;
    int32_t HitCell;            // the column of the cell hit, from the block's first
    // Functions rather than finished objects, so each hit makes its own damage object when it is
    // dealt.
    std::vector<Make> Hits;     // in order
    std::vector<int32_t> After; // the health of each cell of the block afterwards
};

const Make Matched = &MatchedDamaging::Make;
const Make Neighbor = &NeighborDamaging::Make;
const Make Booster = &BoosterDamaging::Make;
const Make Sliding = &SlidingDamaging::Make;

// A row that expects untouched health proves that the cause is ignored. A thaw also leaves health
// at 1, so only the two-hit rows show that the first hit counted: SlidingFrozenTriple stays {1, 1,
// 1} after Booster but ends at {0, 0, 0} after Matched, Booster. Wood is hit cell by cell: Booster
// on column 1 of WoodenDoublex22 gives {2, 1}.
const DamageCase Cases[] = {
    {"SlidingPictureMatchedBreaksTheBlock", BlockType::SlidingTriple, 0, {Matched}, {0, 0, 0}},
    {"SlidingPictureHitBySpecialItemBreaksTheBlock", BlockType::SlidingTriple, 0, {Booster}, {0, 0, 0}},
    {"SlidingPictureIgnoresNeighbourRemoval", BlockType::SlidingDouble, 0, {Neighbor}, {1, 1}},
    {"SlidingEmptyCellIgnoresSpecialItems", BlockType::SlidingTriple, 2, {Booster}, {1, 1, 1}},
    {"SlidingEmptyCellIgnoresNeighbourRemoval", BlockType::SlidingDouble, 1, {Neighbor}, {1, 1}},
    {"SlidingEmptyCellTakesABrokenBlockAlone", BlockType::SlidingDouble, 1, {Sliding}, {1, 0}},
    {"FrozenSlidingFirstHitThawsEveryCell", BlockType::SlidingFrozenTriple, 0, {Booster}, {1, 1, 1}},
    {"FrozenSlidingSecondHitBreaksTheBlock",
     BlockType::SlidingFrozenTriple,
     0,
     {Matched, Booster},
     {0, 0, 0}},
    {"WidePictureMatchedBreaksTheBlock", BlockType::WideTriple, 1, {Matched}, {0, 0, 0}},
    {"WidePictureHitBySpecialItemBreaksTheBlock", BlockType::WideDoubleLeft, 0, {Booster}, {0, 0}},
    {"WidePictureIgnoresNeighbourRemoval", BlockType::WideTriple, 1, {Neighbor}, {1, 1, 1}},
    {"WideEmptyCellIgnoresSpecialItems", BlockType::WideTriple, 0, {Booster}, {1, 1, 1}},
    {"WideEmptyCellMatchedBreaksTheBlock", BlockType::WideDoubleRight, 0, {Matched}, {0, 0}},
    {"FrozenWideFirstHitOnlyThawsThePicture", BlockType::WideFrozenTriple, 1, {Matched}, {1, 1, 1}},
    {"FrozenWideSecondHitBreaksTheBlock", BlockType::WideFrozenTriple, 1, {Matched, Booster}, {0, 0, 0}},
    {"StoneIgnoresMatchesNeighboursAndSlides",
     BlockType::StoneDouble,
     0,
     {Matched, Neighbor, Sliding},
     {1, 1}},
    {"StoneYieldsToSpecialItemsCellByCell", BlockType::StoneTriple, 1, {Booster}, {1, 0, 1}},
    {"WoodLosesALayerToANeighbourRemoval", BlockType::WoodenSinglex3, 0, {Neighbor}, {2}},
    {"WoodLosesALayerToASpecialItem", BlockType::WoodenDoublex22, 1, {Booster}, {2, 1}},
    {"WoodIgnoresMatchesAndSlides", BlockType::WoodenSinglex2, 0, {Matched, Sliding}, {2}},
    {"WoodOfThreeLayersGoesAtTheThirdHit", BlockType::WoodenSinglex3, 0, {Neighbor, Booster, Neighbor}, {0}},
    {"JellyYieldsToANeighbourRemoval", BlockType::Jelly, 0, {Neighbor}, {0}},
    {"JellyYieldsToASpecialItem", BlockType::Jelly, 0, {Booster}, {0}},
    {"JellyIgnoresMatchesAndSlides", BlockType::Jelly, 0, {Matched, Sliding}, {1}},
};

class BlockDamageByCauseTest : public BlockBoardFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BlockDamageByCauseTest, LeavesEachCellWithItsHealth) {
    const DamageCase& c = GetParam();
    // The block starts at column 0 of a single row, so a cell's index in After is also its column.
    Creator* creator = Build({"XXXX"}, {{c.Type, 0, 0, 1}});
    std::vector<Item*> cells;
    // The tiles are collected before any hit, so reading them later does not depend on the board
    // still finding a broken one.
    for (int32_t x = 0; x < static_cast<int32_t>(c.After.size()); ++x)
        cells.push_back(At(*creator, x, 0));
    auto* hit = dynamic_cast<IDamageable*>(cells[static_cast<size_t>(c.HitCell)]);
    ASSERT_NE(hit, nullptr);
    // No frame runs between the hits or before the health is read, so only what TakeDamage does at
    // once is measured.
    for (Make make : c.Hits)
        hit->TakeDamage(make());
    std::vector<int32_t> after;
    // A missing or undamageable cell reads as -1, which no row expects, so it fails the
    // comparison.
    for (Item* cell : cells)
        after.push_back(HealthOf(cell));
    EXPECT_EQ(after, c.After);
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so each
// row's Name must be too.
INSTANTIATE_TEST_SUITE_P(Kinds, BlockDamageByCauseTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
