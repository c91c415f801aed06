/*
 * Checks that building a level's board container gives it the planned upcoming rows, takes the
 * picture set from the level and tints the shared tile material. The fixture first fills the
 * global stores, configuration, picture sets and player data, and then creates the level, since
 * the factory reads them rather than taking them as arguments. Each test calls
 * CreatorFactory::Create with a 6x6 grid and a row count, then inspects the Creator or the
 * material. Because that state is global, TearDown resets it for the next test.
 */
#include "game/board/planner/CreatorFactory.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/board/layout/GridType.h"
#include "game/board/records/SpriteItemData.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/data/goals/StepEndedGoal.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Vesk::Quillo;

// The current level's board container over a store, picture sets and configuration of the test's own.
class CreatorFactoryBuild : public Testing::WorldFixture {
protected:
    // The level is created last, once the configuration and the picture sets it depends on are in
    // place and older player data has been dropped.
    void SetUp() override {
        WorldFixture::SetUp();
        auto configuration = std::make_unique<GameConfigurationData>();
        DifficultyRateOfLevel rates;
        rates.Rate = {BlockType::DefaultSingle, BlockType::DefaultSingle, BlockType::DefaultDouble,
                      BlockType::None};
        configuration->SetDifficultyRateOfLevel(std::vector<DifficultyRateOfLevel>{rates});
        GameConfiguration::SetInstanceForTests(std::move(configuration));

        AssetData sets;
        Asset asset;
        asset.AssetName = static_cast<AssetName>(0);
        // The only set, with eight sprite slots, so choosing a set for the level can only give
        // index 0.
        asset.SetSprites(Asset::SpriteList(8));
        sets.Assets.push_back(std::move(asset));
        AssetDataManager::SetForTests(std::move(sets));
        ChooseImageManager::ResetForTests();
        PlayerData::ResetForTests();

        auto level = std::make_unique<LevelData>();
        level->ID = 12;
        level->GridType = GridType::Grid6x6;
        level->ImageDensity = 5;
        PlayerData::CreateLevel(std::move(level));
    }
    // Undoes SetUp in reverse order, so nothing global outlives the data it was built from.
    void TearDown() override {
        PlayerData::ResetForTests();
        ChooseImageManager::ResetForTests();
        AssetDataManager::ResetForTests();
        GameConfiguration::ResetForTests();
        WorldFixture::TearDown();
    }

    static ModifiedGrid Grid() {
        ModifiedGrid grid(6, 6, 1, Engine::Vector2(0, 0));
        grid.Initialize(GridType::Grid6x6);
        return grid;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so player data is
    // created and reset while the temporary store is in place.
    Testing::TempPrefsStore _store;
};

TEST_F(CreatorFactoryBuild, BuildsTheLevelsRowsOnAnObjectNamedCreator) {
    Creator* creator = CreatorFactory::Create(Grid(), 10);
    ASSERT_TRUE(creator);
    EXPECT_EQ(creator->GetGameObject().Name(), "Creator");
    EXPECT_EQ(creator->NextDataRowCount, GameConfiguration::Instance().NextDataRowCount());
    EXPECT_TRUE(creator->Datas.empty()) << "no saved board";
    ASSERT_EQ(creator->NextDatas.size(), 10u);
    EXPECT_EQ(PlayerData::Level().Data()->AssetIndex, 0) << "the chosen set is stored in the definition";

    for (const Creator::NextRow& row : creator->NextDatas) {
        ASSERT_EQ(row.size(), 1u);
        int32_t cells = 0;
        for (const BlockData& block : row[0]) {
            // An empty block stands for one empty cell; any other takes one cell per record.
            // Blocks of 2, 2, 0 and 1 records thus cover 2 + 2 + 1 + 1 = 6 cells, the full width
            // of the grid.
            cells += block.empty() ? 1 : static_cast<int32_t>(block.size());
            for (const auto& record : block) {
                auto* picture = dynamic_cast<SpriteItemData*>(record.get());
                ASSERT_TRUE(picture && picture->Asset);
                EXPECT_TRUE(ChooseImageManager::IsValidIndex(picture->Asset->SpriteIndex));
            }
        }
        EXPECT_EQ(cells, 6);
    }
}

TEST_F(CreatorFactoryBuild, SameLevelBuildsTheSameRowsAgain) {
    auto texts = [](const Creator* creator) {
        std::vector<std::string> out;
        for (const auto& row : creator->NextDatas)
            out.push_back(CreatorFactory::WriteRow(row)[0].dump());
        return out;
    };
    const auto first = texts(CreatorFactory::Create(Grid(), 6));
    const auto second = texts(CreatorFactory::Create(Grid(), 6));
    EXPECT_EQ(first, second);
}

TEST_F(CreatorFactoryBuild, TintsTheTileMaterialWithTheLevelsTileColor) {
    CreatorFactory::Create(Grid(), 2);
    // Loading by name must give the very material the factory tinted, so the colour is read back
    // this way.
    const Engine::Color color = Engine::Material::Load(CreatorFactory::TileMaterialName)->GetColor();
    EXPECT_NEAR(color.r, 0xA8 / 255.0f, 1e-3f);
    EXPECT_NEAR(color.g, 0xCF / 255.0f, 1e-3f);
    EXPECT_NEAR(color.b, 0xEB / 255.0f, 1e-3f);
}

TEST_F(CreatorFactoryBuild, LevelWithoutStepGoalGetsNoRows) {
    // A row count of -1 stands for no step goal: the container is still made, but nothing is
    // planned for it.
    Creator* creator = CreatorFactory::Create(Grid(), -1);
    EXPECT_TRUE(creator->NextDatas.empty());
}

} // namespace
