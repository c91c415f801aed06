/*
 * Checks that a level ID alone decides the level generated for it: shape, steps, picture density
 * and difficulty. Each test first installs a configuration with a chosen number of rate rows,
 * since the difficulty is drawn against that number, and then asks RandomLevel for levels. Fixed
 * examples, a sweep over many IDs and a configuration with too few rows cover the draws. The last
 * test goes through LevelManager instead, to show that the installed generator answers there and
 * also picks a picture set. Configuration, picture sets and generator are shared state, so each is
 * reset after use.
 */
#include "game/board/planner/RandomLevel.h"

#include "game/board/records/BlockType.h"
#include "game/board/layout/GridType.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/LevelManager.h"
#include "game/data/goals/StepEndedGoal.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Vesk::Quillo::BlockType;
using Vesk::Quillo::GameConfiguration;
using Vesk::Quillo::GameConfigurationData;
using Vesk::Quillo::GridType;
using Vesk::Quillo::LevelData;
using Vesk::Quillo::RandomLevel;

// A configuration with the given number of difficulty rate rows.
class RandomLevelTest : public ::testing::Test {
protected:
    // Installs a configuration whose rows are all alike, so only their number matters to a test.
    // It has to be called before the first level is generated, and the count must not be negative,
    // as it becomes a size.
    static void UseRateRows(int32_t count) {
        auto data = std::make_unique<GameConfigurationData>();
        std::vector<Vesk::Quillo::DifficultyRateOfLevel> rows(static_cast<size_t>(count));
        for (auto& row : rows)
            row.Rate = {BlockType::DefaultSingle};
        data->SetDifficultyRateOfLevel(std::move(rows));
        GameConfiguration::SetInstanceForTests(std::move(data));
    }
    void TearDown() override { GameConfiguration::ResetForTests(); }
};

struct LevelCase {
    int32_t ID;
    GridType Shape;
    int32_t Steps;
    int32_t Density;
    int32_t Difficulty; // with ten rate rows
};

TEST_F(RandomLevelTest, IDsGiveTheseLevels) {
    UseRateRows(10);
    const LevelCase cases[] = {
        {501, GridType::Smile97, 45, 6, 7},
        {502, GridType::Matryoshka, 50, 7, 9},
    };
    for (const LevelCase& c : cases) {
        const LevelData level = RandomLevel::GetWithoutAsset(c.ID);
        EXPECT_EQ(level.ID, c.ID);
        EXPECT_EQ(level.GridType, c.Shape) << c.ID;
        ASSERT_EQ(level.Goals.size(), 1u);
        auto goal = std::dynamic_pointer_cast<Vesk::Quillo::StepEndedGoal>(level.Goals[0]);
        ASSERT_TRUE(goal);
        EXPECT_EQ(goal->NumberOfSteps, c.Steps) << c.ID;
        EXPECT_EQ(level.ImageDensity, c.Density) << c.ID;
        EXPECT_EQ(level.Difficulty, c.Difficulty) << c.ID;
        // Everything else as a new definition has it.
        EXPECT_EQ(level.StoredSeed(), -1);
        // With no seed stored, which reads as -1, the ID serves as the seed: level 501 has seed
        // 501. That is why a generated level can be made again from its ID.
        EXPECT_EQ(level.Seed(), c.ID);
        EXPECT_EQ(level.MandatoryHeight, 2);
        EXPECT_EQ(level.GameModeType, LevelData::DefaultGameMode);
        EXPECT_FALSE(level.Boosters);
        EXPECT_FALSE(level.Rewards);
        EXPECT_FALSE(level.UpdatedNextDatas);
        EXPECT_EQ(level.AssetIndex, -1);
    }
}

TEST_F(RandomLevelTest, NeverPicksAnExcludedShapeAndKeepsDrawsInRange) {
    UseRateRows(10);
    for (int32_t id = 501; id < 1500; ++id) {
        const LevelData level = RandomLevel::GetWithoutAsset(id);
        for (GridType excluded : RandomLevel::ExcludedGridTypes)
            EXPECT_NE(level.GridType, excluded) << id;
        EXPECT_GE(level.Difficulty, 6);
        // With ten rate rows the last valid index is 9, so the difficulty must stay below 10 to
        // have a row of its own.
        EXPECT_LT(level.Difficulty, 10);
        EXPECT_GE(level.ImageDensity, 5);
        EXPECT_LE(level.ImageDensity, 7);
    }
}

TEST_F(RandomLevelTest, TooFewRateRowsFallBackToTheFirstRowInsteadOfFailing) {
    Testing::LogCapture log;
    UseRateRows(3); // as the packaged configuration has
    const LevelData level = RandomLevel::GetWithoutAsset(501);
    EXPECT_EQ(level.Difficulty, 6);
    // Three rows have indices 0 to 2, so difficulty 6 has none and gets row 0. Addresses are
    // compared because the rows all have the same content, and equal values wouldn't show which
    // row was returned.
    EXPECT_EQ(&GameConfiguration::GetDifficultyRate(level.Difficulty),
              &GameConfiguration::GetDifficultyRate(0));
    EXPECT_FALSE(log.Lines(Engine::LogLevel::Error).empty());
}

TEST_F(RandomLevelTest, InstalledGeneratorAnswersTheLevelLookUp) {
    UseRateRows(10);
    Testing::TempPrefsStore store;
    Vesk::Quillo::AssetData sets;
    Vesk::Quillo::Asset asset;
    asset.AssetName = static_cast<Vesk::Quillo::AssetName>(0);
    asset.SetSprites(Vesk::Quillo::Asset::SpriteList(8));
    // This is the only picture set, at index 0, so the level can't be given any other.
    sets.Assets.push_back(std::move(asset));
    Vesk::Quillo::AssetDataManager::SetForTests(std::move(sets));
    Vesk::Quillo::ChooseImageManager::ResetForTests();

    RandomLevel::Install();
    const std::unique_ptr<LevelData> level = Vesk::Quillo::LevelManager::RandomLevel(501);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GridType, GridType::Smile97);
    EXPECT_EQ(level->AssetIndex, 0) << "the only selected set";

    // The generator and the picture sets would outlast this test, and TearDown resets only the
    // configuration.
    Vesk::Quillo::LevelManager::SetRandomLevel(nullptr);
    Vesk::Quillo::ChooseImageManager::ResetForTests();
    Vesk::Quillo::AssetDataManager::ResetForTests();
}

} // namespace
