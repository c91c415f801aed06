/*
 * Checks the planner by itself, without the factory. The constructor does all the planning: for
 * each bottom segment it fills Datas with one row of kinds per step, and Create then takes the
 * next row from every segment and builds its blocks with pictures from a given pool. Tests of the
 * plan therefore read Datas before any call to Create, and tests of the result call Create once
 * per step. Small hand-made segments serve for worked cases, and real grid shapes for the rules
 * that must hold everywhere.
 */
#include "game/board/planner/CreatorRule.h"

#include "engine/core/EnumTable.h"
#include "game/board/records/BlockType.h"
#include "game/board/layout/GridType.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/records/SpriteItemData.h"
#include "tests/game/board/PlannerText.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Vesk::Coord;
using Vesk::Quillo::BlockData;
using Vesk::Quillo::BlockType;
using Vesk::Quillo::CreatorRule;
using Vesk::Quillo::DataSource;
using Vesk::Quillo::GridType;
using Vesk::Quillo::ItemAsset;
using Vesk::Quillo::ModifiedGrid;
using B = BlockType;

// Gives neighbouring cells in one row, which is what the planner expects of a segment. A break in
// the columns would have to be a second segment.
std::vector<Coord> Segment(int32_t firstColumn, int32_t length, int32_t row = 5) {
    std::vector<Coord> cells;
    for (int32_t i = 0; i < length; ++i)
        cells.emplace_back(firstColumn + i, row);
    return cells;
}

// Builds a pool with chosen pictures, so these tests do not depend on how GetSources draws them.
DataSource Pool(std::vector<int32_t> indexes) {
    DataSource source;
    for (int32_t index : indexes)
        source.Assets.emplace_back(index);
    return source;
}

// The packaged difficulty rows, and richer ones with gaps, wide, sliding and four-cell kinds.
const std::vector<std::vector<BlockType>> RateRows = {
    {B::DefaultSingle, B::DefaultSingle, B::DefaultSingle, B::DefaultDouble, B::DefaultDouble,
     B::DefaultTriple, B::DefaultQuad},
    {B::DefaultSingle, B::DefaultSingle, B::DefaultDouble, B::DefaultDouble, B::DefaultTriple, B::DefaultQuad,
     B::FrozenSingle, B::StoneSingle},
    {B::DefaultSingle, B::DefaultDouble, B::DefaultTriple, B::DefaultQuad, B::Jail, B::Vault, B::FrozenSingle,
     B::FrozenDouble, B::WoodenSingle, B::WoodenDouble, B::StoneSingle, B::WideDoubleLeft, B::SlidingDouble,
     B::Jelly},
    {B::None, B::None, B::DefaultSingle, B::DefaultDouble, B::WideTriple, B::SlidingTriple,
     B::WoodenTriplex131, B::FrozenTriple, B::None},
};

// Four steps over three cells. None and a single take one cell and a double takes two, so "_
// DefaultDouble" is 1 + 2 = 3 and every text below fills the segment exactly.
TEST(CreatorRule, WorkedPlanOfOneThreeCellSegment) {
    CreatorRule rule({B::DefaultSingle, B::DefaultSingle, B::DefaultDouble, B::None}, 2, 4, {Segment(0, 3)},
                     7);

    ASSERT_EQ(rule.Datas().size(), 1u);
    const auto& rows = rule.Datas()[0];
    // Rows planned for seeds 15, 1015, 2015, 3015, standing after the shuffle in this order.
    EXPECT_EQ(Testing::PlannedTexts(rows),
              (std::vector<std::string>{"_ DefaultSingle DefaultSingle", "_ DefaultDouble",
                                        "DefaultSingle DefaultSingle DefaultSingle",
                                        "_ DefaultSingle DefaultSingle"}));
    std::vector<int32_t> seeds;
    for (const auto& row : rows)
        seeds.push_back(row.front().Seed);
    // The entries keep the seed their row was planned with, which makes the shuffle visible: the
    // row planned third, with seed 2015, now stands first, and the one planned first, with seed
    // 15, stands second.
    EXPECT_EQ(seeds, (std::vector<int32_t>{2015, 15, 3015, 1015}));
    for (const auto& row : rows)
        for (const auto& entry : row)
            EXPECT_EQ(entry.Seed, row.front().Seed) << "one seed per row";
}

// Length is the segment's number of cells, Rate the list given to the planner, and Allowed the
// part of it that may appear for that length.
struct FilterCase {
    const char* Name;
    int32_t Length;
    std::vector<BlockType> Rate;
    std::vector<BlockType> Allowed;
};

class CreatorRuleFilter : public ::testing::TestWithParam<FilterCase> {};

// Checks one direction only: whatever was planned must be allowed. A kind that is allowed but
// never comes up passes, which is why the triple gets its own test below.
TEST_P(CreatorRuleFilter, SegmentReceivesOnlyKindsThatFit) {
    const FilterCase& c = GetParam();
    CreatorRule rule(c.Rate, 0, 12, {Segment(0, c.Length)}, 3);
    // Gathers each kind once over all twelve rows, so a forbidden kind is reported once and not
    // for every entry.
    std::vector<BlockType> seen;
    for (const auto& row : rule.Datas()[0])
        for (const auto& entry : row)
            if (std::find(seen.begin(), seen.end(), entry.Type) == seen.end()) seen.push_back(entry.Type);
    for (BlockType kind : seen)
        EXPECT_NE(std::find(c.Allowed.begin(), c.Allowed.end(), kind), c.Allowed.end())
            << Engine::GetEnumEntry(kind).Name << " is not allowed";
}

// The rule behind the cases is that a kind must be narrower than its segment: a triple is left out
// of three cells and kept for four, and a double is left out of two. One cell is the exception, as
// nothing is narrower: it takes kinds of width 1, but no gap, since the row would then be empty.
INSTANTIATE_TEST_SUITE_P(Kinds, CreatorRuleFilter,
                         ::testing::Values(FilterCase{"TripleLeftOutOfThreeCells",
                                                      3,
                                                      {B::DefaultSingle, B::DefaultTriple, B::None},
                                                      {B::DefaultSingle, B::None}},
                                           FilterCase{"TripleKeptForFourCells",
                                                      4,
                                                      {B::DefaultSingle, B::DefaultTriple, B::None},
                                                      {B::DefaultSingle, B::DefaultTriple, B::None}},
                                           FilterCase{
                                               "OneCellTakesSinglesWithoutGaps",
                                               1,
                                               {B::DefaultSingle, B::StoneSingle, B::DefaultDouble, B::None},
                                               {B::DefaultSingle, B::StoneSingle}},
                                           FilterCase{"TwoCellsNeverGetADouble",
                                                      2,
                                                      {B::DefaultSingle, B::DefaultDouble, B::WideDoubleLeft},
                                                      {B::DefaultSingle}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The filter cases would still pass if wide kinds were dropped everywhere. Here ten rows of four
// cells, where a triple and a single fit as 3 + 1, must contain at least one triple.
TEST(CreatorRule, TripleIsPlannedForAFourCellSegment) {
    CreatorRule rule({B::DefaultSingle, B::DefaultTriple}, 0, 10, {Segment(0, 4)}, 11);
    bool triple = false;
    for (const auto& row : rule.Datas()[0])
        for (const auto& entry : row)
            triple |= entry.Type == B::DefaultTriple;
    EXPECT_TRUE(triple);
}

// Adds up planned widths, where a gap counts as one cell like a single.
int32_t CoveredCells(const CreatorRule::PlannedRow& row) {
    int32_t cells = 0;
    for (const auto& entry : row)
        cells += CreatorRule::Width(entry.Type);
    return cells;
}

// Walks the enum table, so a shape added to GridType is tested without a change here. For each
// shape it tries every rate row with four seeds, one of them negative.
TEST(CreatorRule, EveryPlannedRowOfEveryShapeFillsItsSegment) {
    for (const auto& entry : Engine::EnumInfo<GridType>::Table) {
        ModifiedGrid grid(entry.Info.Column(), entry.Info.Row(), 1, Engine::Vector2(0, 0));
        grid.Initialize(entry.Value);
        const auto& bottom = grid.GetBottomCoords();
        for (size_t r = 0; r < RateRows.size(); ++r) {
            for (int32_t seed : {1, 37, 500, -9}) {
                CreatorRule rule(RateRows[r], static_cast<int32_t>(r), 20, bottom, seed);
                // The sizes are asserted, not just expected, because the loops below index Datas
                // by the segments of the grid.
                ASSERT_EQ(rule.Datas().size(), bottom.size());
                for (size_t s = 0; s < bottom.size(); ++s) {
                    const int32_t length = static_cast<int32_t>(bottom[s].size());
                    ASSERT_EQ(rule.Datas()[s].size(), 20u) << entry.Name;
                    for (const auto& row : rule.Datas()[s]) {
                        EXPECT_EQ(CoveredCells(row), length)
                            << entry.Name << " rate " << r << " seed " << seed;
                        for (const auto& planned : row) {
                            const int32_t width = CreatorRule::Width(planned.Type);
                            // States the width rule for real shapes: a segment of one cell holds a
                            // single that is no gap, and in a longer one every kind is narrower
                            // than the segment.
                            if (length == 1)
                                EXPECT_TRUE(width == 1 && planned.Type != B::None) << entry.Name;
                            else
                                EXPECT_LT(width, length) << entry.Name;
                            // This also catches gaps put in for want of a fitting kind. The first
                            // three rate rows do not contain None, so a gap planned from them
                            // would be found here although the cell count is right.
                            EXPECT_NE(std::find(RateRows[r].begin(), RateRows[r].end(), planned.Type),
                                      RateRows[r].end())
                                << "only kinds of the difficulty's rate list";
                        }
                    }
                }
            }
        }
    }
}

// Follows one plan through all of its fifteen steps. Castle97 supplies real segments, and the pool
// is deliberately unsorted and incomplete, so a picture index that did not come from the pool is
// likely to be noticed.
TEST(CreatorRule, ProducedBlocksCarryTheirKindsCellsAndPoolPictures) {
    const DataSource pool = Pool({4, 9, 2, 7, 0, 5});
    ModifiedGrid grid(9, 7, 1, Engine::Vector2(0, 0));
    grid.Initialize(GridType::Castle97);
    CreatorRule rule(RateRows[2], 2, 15, grid.GetBottomCoords(), 21);
    for (int32_t step = 0; step < 15; ++step) {
        const auto row = rule.Create(pool);
        ASSERT_EQ(row.size(), grid.GetBottomCoords().size());
        for (size_t s = 0; s < row.size(); ++s) {
            int32_t cells = 0;
            for (const BlockData& block : row[s]) {
                // A gap is an empty block but still takes one cell. Other blocks have one record
                // per cell, so a sliding double counts two, the second being its empty half.
                cells += block.empty() ? 1 : static_cast<int32_t>(block.size());
                for (const auto& record : block) {
                    ASSERT_TRUE(record);
                    auto* picture = dynamic_cast<Vesk::Quillo::SpriteItemData*>(record.get());
                    // Not every record shows a picture. Those of another type, without an asset or
                    // with an index below zero have nothing to compare with the pool.
                    if (!picture || !picture->Asset || picture->Asset->SpriteIndex < 0) continue;
                    EXPECT_NE(std::find(pool.Assets.begin(), pool.Assets.end(), *picture->Asset),
                              pool.Assets.end());
                }
            }
            EXPECT_EQ(cells, static_cast<int32_t>(grid.GetBottomCoords()[s].size()));
        }
    }
    EXPECT_TRUE(rule.Datas()[0].empty()) << "every planned row handed out";
    // Asking once more than was planned still returns an entry for the segment, so indexing it is
    // valid; the entry is just empty.
    EXPECT_TRUE(rule.Create(pool)[0].empty()) << "nothing left after the last step";
}

TEST(CreatorRule, SameInputsGiveTheSameRows) {
    const DataSource pool = Pool({0, 1, 2, 3, 4, 5, 6});
    for (int32_t seed : {5, 123456, -2}) {
        // Both rules are advanced together, one Create each per step, so a difference is reported
        // at the step where it first appears. Two segments are used because each has a plan of its
        // own.
        CreatorRule first(RateRows[3], 3, 8, {Segment(0, 4), Segment(5, 3)}, seed);
        CreatorRule second(RateRows[3], 3, 8, {Segment(0, 4), Segment(5, 3)}, seed);
        for (int32_t step = 0; step < 8; ++step)
            EXPECT_EQ(Testing::RowText(first.Create(pool)), Testing::RowText(second.Create(pool)))
                << "seed " << seed << " step " << step;
    }
}

TEST(CreatorRule, LevelSeedMinusTwoStillRepeatsTheSecondToLastRow) {
    // Its block shuffle seed is 1 x (-2 + 1) = -1, which must not mean the clock here.
    const DataSource pool = Pool({0, 1, 2, 3, 4, 5});
    std::vector<std::string> seen;
    // Each attempt builds a new rule from the same inputs, since only a second construction could
    // come out differently.
    for (int attempt = 0; attempt < 4; ++attempt) {
        CreatorRule rule({B::DefaultSingle}, 0, 2, {Segment(0, 6)}, -2);
        // With two steps the first row handed out is the second to last. It can only be six
        // singles, so a change between attempts would show in the pictures.
        const std::string secondToLast = Testing::RowText(rule.Create(pool));
        seen.push_back(secondToLast);
    }
    for (const std::string& text : seen)
        EXPECT_EQ(text, seen.front());
}

// A double takes two of the three cells and nothing in the list fits the third. The planner must
// finish the row with a gap and log an error, and not loop or leave the row short. The log is
// opened first because the constructor does the planning.
TEST(CreatorRule, RateThatCannotFillReportsAndLeavesGaps) {
    Testing::LogCapture log;
    CreatorRule rule({B::DefaultDouble}, 4, 1, {Segment(0, 3)}, 1);
    EXPECT_EQ(Testing::PlannedTexts(rule.Datas()[0]), (std::vector<std::string>{"DefaultDouble _"}));
    EXPECT_FALSE(log.Lines(Engine::LogLevel::Error).empty());
}

// Without steps there is still one list per segment, so that Datas can be indexed by segment, but
// the list holds no rows.
TEST(CreatorRule, NoStepsPlansNothing) {
    CreatorRule rule({B::DefaultSingle}, 0, -1, {Segment(0, 4)}, 1);
    ASSERT_EQ(rule.Datas().size(), 1u);
    EXPECT_TRUE(rule.Datas()[0].empty());
}

} // namespace
