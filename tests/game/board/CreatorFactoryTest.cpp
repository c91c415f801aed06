/*
 * Checks how a seed becomes the rows of a level. GetSources draws a pool of pictures, a
 * CreatorRule plans the kinds of each row for the bottom segments, and GetNextDatas turns plan and
 * pool into records, with authored rows standing in for planned ones. Rows are compared mainly
 * through RowText, so an expectation reads as one line of text per row. A CreatorRule is built
 * anew for each GetNextDatas call, because handing out rows uses up its plan. A LogCapture has to
 * be open before the call whose warnings are counted.
 */
#include "game/board/planner/CreatorFactory.h"

#include "game/board/layout/GridType.h"
#include "game/board/layout/ModifiedGrid.h"
#include "tests/game/board/PlannerText.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Vesk::Coord;
using Vesk::Quillo::BlockData;
using Vesk::Quillo::BlockType;
using Vesk::Quillo::Creator;
using Vesk::Quillo::CreatorFactory;
using Vesk::Quillo::CreatorRule;
using Vesk::Quillo::DataSource;
using Vesk::Quillo::GridType;
using Vesk::Quillo::ItemAsset;
using Vesk::Quillo::ModifiedGrid;
using Vesk::Quillo::UpdatedRows;
using B = BlockType;

// Keeps the order of the pool, so that comparing two results checks the order of the draws and not
// only which pictures were drawn.
std::vector<int32_t> Indexes(const DataSource& source) {
    std::vector<int32_t> indexes;
    for (const ItemAsset& asset : source.Assets)
        indexes.push_back(asset.SpriteIndex);
    return indexes;
}

// The first draw is seeded with 7 + 6 = 13, level seed plus density, and the sixth with 18. A
// drawn picture leaves the candidates, so six draws from ten give six different indexes. The exact
// list pins the generator's results, while the loop states the range 0 to 9 that would have to
// hold for another list too.
TEST(CreatorFactorySources, DensityDrawsDistinctPicturesOfTheSet) {
    const std::vector<int32_t> pool = Indexes(CreatorFactory::GetSources(6, 7, 10, {}));
    EXPECT_EQ(pool, (std::vector<int32_t>{5, 0, 6, 1, 7, 2}));
    EXPECT_EQ(std::set<int32_t>(pool.begin(), pool.end()).size(), 6u);
    for (int32_t index : pool) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 10);
    }
}

TEST(CreatorFactorySources, EachPictureTakesTheFirstSampleOfItsOwnSeed) {
    // Seeds 13..18: the first draw over ten candidates, then nine, ... are those of fresh
    // generators, so density 1 with seed 12 + i gives the i-th pick of a fresh pool.
    const std::vector<int32_t> dense = Indexes(CreatorFactory::GetSources(6, 7, 10, {}));
    // Seed 12 plus density 1 is 13, the same as 7 + 6 above, so both first draws pick from the
    // same ten candidates. Only the first picture can be compared this way: the later ones of the
    // dense pool are drawn from a shorter list.
    EXPECT_EQ(Indexes(CreatorFactory::GetSources(1, 12, 10, {})).front(), dense.front());
}

// With density -1 nothing is drawn, so seed 99 must leave no trace. The expected list is unsorted
// on purpose of the check: sorting or shuffling it would fail.
TEST(CreatorFactorySources, MinusOneTakesTheSetsShownPicturesInOrder) {
    const std::vector<int32_t> shown{3, 0, 8, 1};
    EXPECT_EQ(Indexes(CreatorFactory::GetSources(-1, 99, 10, shown)), shown);
}

// Eight pictures are asked of a set of five. The pool is compared as a set because the order does
// not matter here, only that indexes 0 to 4 are all present, and the shortfall has to be logged.
TEST(CreatorFactorySources, DensityAboveTheSetKeepsEveryPictureOnce) {
    Testing::LogCapture log;
    const std::vector<int32_t> pool = Indexes(CreatorFactory::GetSources(8, 1, 5, {}));
    EXPECT_EQ(std::set<int32_t>(pool.begin(), pool.end()), (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(log.Lines(Engine::LogLevel::Warning).empty());
}

// Densities that name no pictures fall back to the draw that density 6 gives for the same seed. -1
// is missing from the list because it has its own meaning, the set's shown pictures. The smallest
// int is included so that arithmetic on the density cannot go wrong unnoticed; it is spelled as a
// subtraction because 2147483648 does not fit an int literal.
TEST(CreatorFactorySources, DensityOfNoPicturesDrawsAsANewDefinition) {
    const std::vector<int32_t> usual = Indexes(CreatorFactory::GetSources(6, 4, 10, {}));
    for (int32_t density : {0, -2, -2147483647 - 1}) {
        // Opened inside the loop so that the single warning is counted for each density by itself.
        Testing::LogCapture log;
        EXPECT_EQ(Indexes(CreatorFactory::GetSources(density, 4, 10, {})), usual) << density;
        EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 1u) << density;
    }
}

// Takes the column and row counts from the enum entry, then lets Initialize cut the shape, which
// has to happen before the bottom cells are asked for. The result is one list of cells per
// unbroken segment, returned by value because the grid ends with this function.
std::vector<std::vector<Coord>> Bottom(GridType type) {
    const auto* shape = &Engine::GetEnumEntry(type).Info;
    ModifiedGrid grid(shape->Column(), shape->Row(), 1, Engine::Vector2(0, 0));
    grid.Initialize(type);
    return grid.GetBottomCoords();
}

// Mixes kinds of one, two and three cells with None, the gap. The golden rows below are tied to
// this list, so adding, removing or reordering an entry can change them even when the planner has
// not changed.
const std::vector<BlockType> MixedRate = {B::DefaultSingle, B::DefaultSingle, B::DefaultDouble,
                                          B::DefaultTriple, B::StoneSingle,   B::FrozenDouble,
                                          B::SlidingDouble, B::None};

// Name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. Rows has one text per step, first step first.
struct GoldenCase {
    const char* Name;
    GridType Shape;
    int32_t Seed;
    int32_t Density;
    std::vector<std::string> Rows;
};

class CreatorFactoryGolden : public ::testing::TestWithParam<GoldenCase> {};

// The seed goes to both the picture draw and the planner, and the same bottom cells go to both the
// planner and the row builder; giving them different values would describe no single level. The
// five steps asked for here must match the number of texts in a case.
TEST_P(CreatorFactoryGolden, SeedGivesTheseRows) {
    const GoldenCase& c = GetParam();
    const auto bottom = Bottom(c.Shape);
    const DataSource sources = CreatorFactory::GetSources(c.Density, c.Seed, 12, {});
    CreatorRule rule(MixedRate, 1, 5, bottom, c.Seed);
    const auto rows = CreatorFactory::GetNextDatas(rule, sources, 5, bottom, std::nullopt);
    std::vector<std::string> texts;
    for (const auto& row : rows)
        texts.push_back(Testing::RowText(row));
    EXPECT_EQ(texts, c.Rows);
}

// In the texts brackets enclose one block, the number is the picture's index, and an underscore is
// a gap of one cell. The cells of a row add up to its segment: the first row of Square6x6Seed1 has
// a block of three, a gap and a sliding block of two, 3 + 1 + 2 = 6. Pictures come from the pool
// named above each case, and Stone shows none.
INSTANTIATE_TEST_SUITE_P(
    Seeds, CreatorFactoryGolden,
    ::testing::Values(
        // Pool 10 4 11 3 9; one segment of six cells.
        GoldenCase{"Square6x6Seed1",
                   GridType::Grid6x6,
                   1,
                   5,
                   {
                       "[Default:3,Default:3,Default:10] _ [Sliding:4,SlidingEmpty]",
                       "[Default:10] _ [Frozen:9,Frozen:9] [Default:3] [Default:11]",
                       "[Sliding:11,SlidingEmpty] _ [Stone] [Stone] [Default:9]",
                       "[Sliding:9,SlidingEmpty] [Default:9] [Default:10] [Default:11] [Stone]",
                       "[Default:4,Default:4,Default:10] _ [Default:9,Default:9]",
                   }},
        // Pool 2 8 3 9 4 10; one segment of seven cells.
        GoldenCase{"Castle97Seed37",
                   GridType::Castle97,
                   37,
                   6,
                   {
                       "[Frozen:8,Frozen:10] [Stone] [Default:4] [Default:9] [Stone] _",
                       "[Sliding:3,SlidingEmpty] [Stone] [Sliding:8,SlidingEmpty] [Sliding:10,SlidingEmpty]",
                       "[Stone] [Default:10] [Default:3,Default:2] _ [Frozen:2,Frozen:10]",
                       "[Default:9] [Default:3] _ [Default:4,Default:9] [Sliding:10,SlidingEmpty]",
                       "[Default:9] _ [Default:9] [Default:10,Default:4,Default:8] [Default:2]",
                   }},
        // Pool 9 3 10 4 8 2 11; a negative seed.
        GoldenCase{"Stair97SeedMinus5",
                   GridType::Stair97,
                   -5,
                   7,
                   {
                       "[Default:3] [Default:9] [Default:10] [Default:8] [Stone] [Sliding:11,SlidingEmpty]",
                       "[Default:2,Default:3] [Stone] _ [Default:4] [Sliding:10,SlidingEmpty]",
                       "[Stone] [Sliding:10,SlidingEmpty] [Default:3] _ [Frozen:2,Frozen:3]",
                       "[Default:11,Default:10] _ [Default:2] [Stone] [Sliding:4,SlidingEmpty]",
                       "[Default:11,Default:10,Default:2] _ [Frozen:3,Frozen:4] [Default:4]",
                   }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CreatorFactoryRows, RecordsTakeTheirCellsAndIDsFromTheSegmentStart) {
    // One segment from column 3: gaps advance one column, blocks their width.
    const std::vector<std::vector<Coord>> coords{
        {Coord(3, 7), Coord(4, 7), Coord(5, 7), Coord(6, 7), Coord(7, 7)}};
    // Two None entries among four make gaps likely to turn up, which the walk below needs in order
    // to test both ways of advancing.
    CreatorRule rule({B::DefaultSingle, B::DefaultDouble, B::None, B::None}, 0, 6, coords, 4);
    const auto rows =
        CreatorFactory::GetNextDatas(rule, CreatorFactory::GetSources(4, 4, 8, {}), 6, coords, std::nullopt);
    ASSERT_EQ(rows.size(), 6u);
    for (size_t step = 0; step < rows.size(); ++step) {
        int32_t x = 3;
        for (const auto& block : rows[step][0]) {
            for (size_t i = 0; i < block.size(); ++i) {
                // The y of a record is its step, not row 7 of the segment's cells. A double that
                // opens step 0 takes columns 3 and 4 with IDs "3-0" and "4-0", and the next block
                // starts at 5.
                EXPECT_EQ(block[i]->Position, Coord(x + static_cast<int32_t>(i), static_cast<int32_t>(step)));
                EXPECT_EQ(block[i]->ID,
                          std::to_string(x + static_cast<int32_t>(i)) + "-" + std::to_string(step));
            }
            x += block.empty() ? 1 : static_cast<int32_t>(block.size());
        }
        EXPECT_EQ(x, 8) << "the row covers the segment";
    }
}

// The authored text is a list of segments, so authored[0] is the one segment of the row: a block
// with one record, then five nulls that are read as gaps. Steps count from zero, so key 2 is the
// third row, and key 9 has no row among the four.
TEST(CreatorFactoryRows, AuthoredRowReplacesOnlyItsStep) {
    const auto bottom = Bottom(GridType::Grid6x6);
    const DataSource sources = CreatorFactory::GetSources(5, 3, 10, {});
    CreatorRule plain(MixedRate, 0, 4, bottom, 3);
    const auto generated = CreatorFactory::GetNextDatas(plain, sources, 4, bottom, std::nullopt);

    const auto authored = Engine::Json::parse(
        R"([[[{"Type":1,"ID":"0-2","IsEnabled":true,"Position":{"x":0,"y":2},"Health":1,"Asset":{"SpriteIndex":4}}],null,null,null,null,null]])");
    UpdatedRows updated{{2, {authored[0]}}, {9, {authored[0]}}};
    Testing::LogCapture log;
    // A second rule with the same inputs plans the same rows as the first, whose plan has been
    // handed out already.
    CreatorRule rule(MixedRate, 0, 4, bottom, 3);
    const auto rows = CreatorFactory::GetNextDatas(rule, sources, 4, bottom, updated);

    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Testing::RowText(rows[2]), "[Default:4] _ _ _ _ _");
    EXPECT_EQ(rows[2][0][0][0]->ID, "0-2");
    // Step 3 matters most here: replacing step 2 must not shift the rows planned after it.
    for (size_t step : {0u, 1u, 3u})
        EXPECT_EQ(Testing::RowText(rows[step]), Testing::RowText(generated[step]));
    EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 1u) << "step 9 lies outside the level";
}

TEST(CreatorFactoryRows, StepsBeyondTheMostALevelMayHaveAreCutThere) {
    const auto bottom = Bottom(GridType::Grid6x6);
    const DataSource sources = CreatorFactory::GetSources(5, 3, 10, {});
    const auto authored = Engine::Json::parse(R"([[null,null,null,null,null,null]])");
    const int32_t most = CreatorRule::MaxNumberOfSteps;
    // Steps count from zero, so most - 1 is the last one that can exist and most is the first that
    // cannot. The pair checks both sides of the limit.
    UpdatedRows updated{{most - 1, {authored[0]}}, {most, {authored[0]}}};
    // Has to be open before the rule is built, because one of the three warnings comes from its
    // constructor.
    Testing::LogCapture log;
    CreatorRule rule(MixedRate, 0, 30'000'000, bottom, 3);
    const auto rows = CreatorFactory::GetNextDatas(rule, sources, 30'000'000, bottom, updated);
    ASSERT_EQ(rows.size(), static_cast<size_t>(most));
    EXPECT_EQ(Testing::RowText(rows.back()), "_ _ _ _ _ _") << "the last step kept its authored row";
    // The planner, the rows and the authored row beyond the last step each say so.
    EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 3u);
}

TEST(CreatorFactoryRows, UnreadableAuthoredRowKeepsThePlannedRow) {
    const auto bottom = Bottom(GridType::Grid6x6);
    const DataSource sources = CreatorFactory::GetSources(5, 3, 10, {});
    CreatorRule plain(MixedRate, 0, 2, bottom, 3);
    const auto generated = CreatorFactory::GetNextDatas(plain, sources, 2, bottom, std::nullopt);
    // Type 999 is no known kind, so this row cannot be read. The failure must stay with its own
    // step: one warning, and the planned row stands.
    UpdatedRows updated{{1, {Engine::Json::parse(R"([[{"Type":999}]])")}}};
    Testing::LogCapture log;
    CreatorRule rule(MixedRate, 0, 2, bottom, 3);
    const auto rows = CreatorFactory::GetNextDatas(rule, sources, 2, bottom, updated);
    EXPECT_EQ(Testing::RowText(rows[1]), Testing::RowText(generated[1]));
    EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 1u);
}

TEST(CreatorFactoryRows, StoredFormReadsBackToTheSameRow) {
    const auto bottom = Bottom(GridType::Spike97);
    CreatorRule rule(MixedRate, 2, 3, bottom, 42);
    const auto rows = CreatorFactory::GetNextDatas(rule, CreatorFactory::GetSources(6, 42, 10, {}), 3, bottom,
                                                   std::nullopt);
    // Compares the two rows by their text, so the check covers what RowText prints: kinds,
    // pictures, gaps and block borders.
    for (const auto& row : rows)
        EXPECT_EQ(Testing::RowText(CreatorFactory::ReadRow(CreatorFactory::WriteRow(row))),
                  Testing::RowText(row));
}

// The level-file form of a gap is an empty block, which the level editor writes back as it read it.
TEST(CreatorFactoryRows, AGapIsWrittenAsAnEmptyBlock) {
    const Creator::NextRow row{
        {BlockData::Create(BlockType::StoneSingle), BlockData{}, BlockData::Create(BlockType::StoneSingle)}};
    const std::vector<Engine::Json> written = CreatorFactory::WriteRow(row);
    ASSERT_EQ(written.size(), 1u);
    // The stones were never placed, which is why their position is the default (-1, -1) and their
    // ID is null.
    const std::string stone =
        R"([{"Type":9,"ID":null,"IsEnabled":true,"Position":{"x":-1,"y":-1},"Health":1}])";
    // Compares the dumped text, so the order of the keys and the empty array for the gap are part
    // of the stored form. Reading it back afterwards shows that the gap survives the round trip.
    EXPECT_EQ(written[0].dump(), "[" + stone + ",[]," + stone + "]");
    EXPECT_EQ(Testing::RowText(CreatorFactory::ReadRow(written)), Testing::RowText(row));
}

// A step count of -1 stands for no step goal. It must give an empty list and not be turned into a
// huge unsigned size.
TEST(CreatorFactoryRows, LevelWithoutStepGoalHasNoRows) {
    const auto bottom = Bottom(GridType::Grid8x8);
    CreatorRule rule(MixedRate, 0, -1, bottom, 1);
    EXPECT_TRUE(
        CreatorFactory::GetNextDatas(rule, CreatorFactory::GetSources(5, 1, 10, {}), -1, bottom, std::nullopt)
            .empty());
}

} // namespace
