// The authored levels as the build packages them: ten block files of fifty levels with their
// companions, every level read from its file (none generated in its place), and every level's rows
// planned by the game's planner over the packaged configuration without a row it cannot fill.
#include "engine/core/EnumTable.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "framework/EnumExtension.h"
#include "framework/GridAttribute.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/planner/CreatorRule.h"
#include "game/board/planner/RandomLevel.h"
#include "game/board/records/DefaultItemData.h"
#include "game/board/records/SpriteItemData.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/LevelManager.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vesk::Quillo;
using Vesk::Coord;

// The last level that has a file; ids above it are generated.
constexpr int32_t LastLevel = LevelManager::LevelsPerBlock * LevelManager::BlockCount;

// A path that is not found, a file that cannot be read and text that does not parse all end in a
// default Json. Callers notice it because it holds no Levels array.
Engine::Json PackagedFile(const std::string& name) {
    auto path = Engine::DataPath::Combine(name);
    auto text = path ? Engine::Files::TryReadAllText(*path) : std::nullopt;
    auto json = text ? Engine::JsonParse(*text) : std::nullopt;
    return json ? *json : Engine::Json();
}

// The board has exactly the shape's rows, with no preview rows below. The planner needs the
// segments of the shape's own bottom row, and empty rows underneath would leave it none.
ModifiedGrid BoardOf(GridType type) {
    const Vesk::GridAttribute* shape = Vesk::EnumExtension::GetCustomAttribute<Vesk::GridAttribute>(type);
    ModifiedGrid board(shape->Column(), shape->Row(), 1, Engine::Vector2(0, 0));
    board.Initialize(type);
    return board;
}

class PackagedLevelFilesTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Replaces the level generator with one that notes the id and hands back a bare level. A
        // level that did not come from its file thus leaves a trace in _generated, which Read()
        // checks.
        LevelManager::SetRandomLevel([this](int32_t id) {
            _generated.push_back(id);
            auto level = std::make_unique<LevelData>();
            level->ID = id;
            return level;
        });
    }

    // Level id as the game reads it; a failure when it was generated instead or complained of.
    std::unique_ptr<LevelData> Read(int32_t id) {
        Testing::LogCapture log;
        auto level = LevelManager::GetLevel(id);
        // gtest's ASSERT macros cannot be used in a function that returns a value, so a failed
        // read is reported here and still returns null. Callers skip such a level.
        EXPECT_TRUE(level) << id;
        EXPECT_TRUE(_generated.empty()) << "level " << id << " was generated in place of its file's";
        // The text after the check is built only when the check fails, so front() is not called on
        // an empty log.
        EXPECT_TRUE(log.Lines(Engine::LogLevel::Warning).empty()) << id << ": " << log.Lines().front();
        EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << id;
        // Cleared for the next read, so that one generated level fails under its own id and not
        // under those after it.
        _generated.clear();
        return level;
    }

    // Ids passed to the replaced generator since the last read; empty as long as levels come from
    // their files.
    std::vector<int32_t> _generated;
};

TEST_F(PackagedLevelFilesTest, BlocksHoldLevelsOneToFiveHundredInOrderEachWithItsCompanionEntry) {
    for (int32_t block = 0; block < LevelManager::BlockCount; ++block) {
        SCOPED_TRACE(LevelManager::BlockFileName(block));
        const Engine::Json levels = PackagedFile(LevelManager::BlockFileName(block))["Levels"];
        const Engine::Json updated = PackagedFile(LevelManager::UpdatedFileName(block))["Levels"];
        ASSERT_TRUE(levels.is_array());
        ASSERT_TRUE(updated.is_array());
        // The sizes are asserted before the loop, which indexes both arrays with the same i.
        ASSERT_EQ(levels.size(), static_cast<size_t>(LevelManager::LevelsPerBlock));
        ASSERT_EQ(updated.size(), levels.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            // Ids start at 1 and run on across blocks: with fifty levels per block, entry 0 of
            // block 2 is 2 * 50 + 0 + 1 = 101, and BlockOf(101) has to lead back to 2.
            const int32_t id = block * LevelManager::LevelsPerBlock + static_cast<int32_t>(i) + 1;
            EXPECT_EQ(levels[i]["ID"], id);
            EXPECT_EQ(updated[i]["ID"], id);
            EXPECT_EQ(LevelManager::BlockOf(id), block);
            EXPECT_TRUE(levels[i]["UpdatedNextDatas"].is_null()) << id << ": rows live in the companion only";
            EXPECT_TRUE(levels[i].contains("AssetType")) << id;
        }
    }
}

TEST_F(PackagedLevelFilesTest, EveryLevelIsReadFromItsFileWithValuesTheGameKnows) {
    // Difficulty picks a row of this table, so the row count is the upper bound for the levels
    // below.
    const int32_t rateRows =
        static_cast<int32_t>(GameConfiguration::Instance().DifficultyRateOfLevel()->size());
    for (int32_t id = 1; id <= LastLevel; ++id) {
        auto level = Read(id);
        if (!level) continue;
        EXPECT_EQ(level->ID, id);
        auto goal = level->FindStepGoal();
        // Asserted rather than expected, since the goal is dereferenced on the next line.
        ASSERT_TRUE(goal) << id;
        EXPECT_GT(goal->NumberOfSteps, 0) << id;
        EXPECT_GE(level->Difficulty, 0) << id;
        EXPECT_LT(level->Difficulty, rateRows) << id << ": a row the configuration lacks reads as row 0";
        EXPECT_EQ(level->AssetIndex, -1) << id << ": the picture set is chosen when the level is played";
    }
}

// Every row of every level fills each bottom segment exactly, from a full picture pool, with the
// authored rows standing in the cells and IDs of the step they replace.
TEST_F(PackagedLevelFilesTest, EveryLevelPlansWithoutAnEmptyDraw) {
    // Takes the smallest picture count among the sets, with 0 meaning that none has been seen yet:
    // 40, 36 and 38 would give 36. The set is chosen only when a level is played, so an index
    // below this number exists in whichever one is picked.
    size_t pictures = 0;
    for (const Asset* asset : AssetDataManager::GetAssets())
        pictures = pictures == 0 ? asset->SpriteCount() : std::min(pictures, asset->SpriteCount());
    ASSERT_GT(pictures, 0u);

    int32_t authored = 0;
    for (int32_t id = 1; id <= LastLevel; ++id) {
        auto level = Read(id);
        if (!level) continue;
        SCOPED_TRACE(id);
        ModifiedGrid board = BoardOf(level->GridType);
        const auto segments = board.GetBottomCoords();
        const int32_t steps = level->FindStepGoal()->NumberOfSteps;

        // Covers the planning only. Lines() is asked without a level further down, so the planner
        // has to stay silent altogether, not just free of warnings.
        Testing::LogCapture log;
        const DataSource sources = CreatorFactory::GetSources(level->ImageDensity, level->Seed(),
                                                              static_cast<int32_t>(pictures), {});
        CreatorRule rule(level->Difficulty, steps, segments, level->Seed());
        const auto rows =
            CreatorFactory::GetNextDatas(rule, sources, steps, segments, level->UpdatedNextDatas);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_EQ(static_cast<int32_t>(sources.Assets.size()), level->ImageDensity);
        // One row per step is a condition for the loop below, which indexes rows by step.
        ASSERT_EQ(static_cast<int32_t>(rows.size()), steps);
        // Adds up the authored rows of all levels. The check after the loop needs at least one, or
        // the plans would have been tested without authored rows at all.
        if (level->UpdatedNextDatas) authored += static_cast<int32_t>(level->UpdatedNextDatas->size());

        for (int32_t step = 0; step < steps; ++step) {
            const Creator::NextRow& row = rows[static_cast<size_t>(step)];
            ASSERT_EQ(row.size(), segments.size()) << "step " << step;
            for (size_t c = 0; c < row.size(); ++c) {
                // A cursor over the segment's columns, moved on by the width of each block. An
                // empty block stands for one empty cell. In columns 2 to 5, a block of two, an
                // empty one and a single move it from 2 to 4, 5 and 6.
                int32_t x = segments[c].front().x;
                for (const BlockData& block : row[c]) {
                    for (size_t i = 0; i < block.size(); ++i) {
                        ASSERT_TRUE(block[i]) << "step " << step;
                        EXPECT_EQ(block[i]->Position, Coord(x + static_cast<int32_t>(i), step));
                        // Each cell of a wide block has its own record, named by column and step:
                        // column 4 in step 12 is "4-12". Authored rows must follow the same
                        // numbering.
                        EXPECT_EQ(block[i]->ID, std::to_string(x + i) + "-" + std::to_string(step));
                        // Only records that carry a picture are held to the pool; a negative index
                        // means there is none to check.
                        if (auto* picture = dynamic_cast<const SpriteItemData*>(block[i].get());
                            picture && picture->Asset && picture->Asset->SpriteIndex >= 0) {
                            EXPECT_LT(picture->Asset->SpriteIndex, static_cast<int32_t>(pictures));
                        }
                    }
                    x += block.empty() ? 1 : static_cast<int32_t>(block.size());
                }
                // The cursor must stop one past the last column. A smaller value means a gap at
                // the end of the segment, a larger one a block reaching over its edge.
                EXPECT_EQ(x, segments[c].back().x + 1) << "step " << step << ", segment " << c;
            }
        }
    }
    EXPECT_GT(authored, 0) << "the levels that bring in a tile kind show it at once";
}

// Beyond the files the levels are generated from the hardest rows of the packaged configuration;
// they plan whole too.
TEST_F(PackagedLevelFilesTest, GeneratedLevelsBeyondTheFilesPlanWithoutAnEmptyDraw) {
    const int32_t rateRows =
        static_cast<int32_t>(GameConfiguration::Instance().DifficultyRateOfLevel()->size());
    ASSERT_EQ(rateRows, 10);
    // 501 is the first id past the files.
    EXPECT_EQ(RandomLevel::GetWithoutAsset(501).Difficulty, 7);
    for (int32_t id = LastLevel + 1; id <= LastLevel + 100; ++id) {
        SCOPED_TRACE(id);
        // The generator is called directly, so the recording one set by SetUp plays no part here.
        const LevelData level = RandomLevel::GetWithoutAsset(id);
        EXPECT_GE(level.Difficulty, RandomLevel::MinDifficulty);
        EXPECT_LT(level.Difficulty, rateRows);
        ModifiedGrid board = BoardOf(level.GridType);
        const auto segments = board.GetBottomCoords();
        const int32_t steps = level.FindStepGoal()->NumberOfSteps;
        Testing::LogCapture log;
        CreatorRule rule(level.Difficulty, steps, segments, level.Seed());
        const DataSource sources = CreatorFactory::GetSources(level.ImageDensity, level.Seed(), 36, {});
        // Generated levels have no authored rows to pass on, so the plan comes from the rule and
        // the sources alone.
        const auto rows = CreatorFactory::GetNextDatas(rule, sources, steps, segments, std::nullopt);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_EQ(static_cast<int32_t>(rows.size()), steps);
    }
}

// A new player meets short levels of plain tiles on a tall board first, rising gently.
TEST_F(PackagedLevelFilesTest, EarlyLevelsAreShortAndOfPlainTiles) {
    // Starting from 0 lets the first level pass. Equal step counts are accepted too; only a fall
    // fails.
    int32_t previousSteps = 0;
    for (int32_t id = 1; id <= 15; ++id) {
        auto level = Read(id);
        if (!level) continue;
        SCOPED_TRACE(id);
        const int32_t steps = level->FindStepGoal()->NumberOfSteps;
        // Up to level 5 a goal may ask for 10 steps at most, from level 6 to 15 for 14.
        EXPECT_LE(steps, id <= 5 ? 10 : 14);
        EXPECT_GE(steps, previousSteps) << "the goal does not fall back within the first levels";
        previousSteps = steps;
        EXPECT_EQ(level->GameModeType, LevelData::DefaultGameMode);
        EXPECT_LE(level->ImageDensity, 4) << "few pictures, so matches come easily";

        ModifiedGrid board = BoardOf(level->GridType);
        EXPECT_GT(board.Row(), board.Column()) << "a board taller than wide leaves room";
        const auto segments = board.GetBottomCoords();
        CreatorRule rule(level->Difficulty, steps, segments, level->Seed());
        const DataSource sources = CreatorFactory::GetSources(level->ImageDensity, level->Seed(), 36, {});
        // The authored rows go into the plan as well, so a special tile placed by hand in one of
        // these levels fails just like one drawn by the planner.
        for (const auto& row :
             CreatorFactory::GetNextDatas(rule, sources, steps, segments, level->UpdatedNextDatas))
            for (const auto& segment : row)
                for (const BlockData& block : segment)
                    for (const auto& record : block)
                        EXPECT_TRUE(dynamic_cast<const DefaultItemData*>(record.get()))
                            << record->ClassName();
    }
}

} // namespace
