// The authored levels on screen as a player meets them: a fresh player plays the tutorial first
// and then level 1 from the packaged level files; a later level that brings in a tile kind shows
// it in its first row. Each level is built as the level controller builds one (framing, board
// background, board container, goals, game mode, warning lights), with the packaged
// configuration and picture sets, and drawn headless to <build>/test-screenshots/.
#include "game/board/kinds/FrozenItem.h"
#include "game/board/layout/BoardFraming.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/LevelManager.h"
#include "tests/game/play/PlayFixture.h"

namespace PlayTesting {
namespace {

const Padding PlayPadding(1.75f, 0.65f, 1.75f, 0.65f);

class AuthoredLevelScreenshot : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The packaged configuration with its difficulty rows, not the fixture's bare one.
        GameConfiguration::ResetForTests();
        ChooseImageManager::ResetForTests();
        OpenDisplay();
    }
    void TearDown() override {
        ChooseImageManager::ResetForTests();
        LayoutSettings::ResetForTests();
        PlayFixture::TearDown();
    }

    // Builds the current level of the player's record and lets its first rows rise.
    void BuildCurrentLevel() {
        const LevelData& level = *PlayerData::Level().Data();
        const int32_t preview = GameConfiguration::Instance().NextDataRowCount();
        BoardFraming::Initialize(level.GridType, preview, Camera->Aspect(), PlayPadding);
        BoardFraming::ApplyTo(*Camera);
        const ModifiedGrid laidOut = BoardFraming::CreateLaidOutGrid(level.GridType);
        const ModifiedGrid grid = BoardFraming::CreateBoardGrid(laidOut, level.GridType, preview);
        GridLayoutFactory::Create(grid);
        Board = CreatorFactory::Create(grid, level.FindStepGoal()->NumberOfSteps);
        Mode = GameModeFactory::Create(Board, GoalsEvaluatorFactory::Create());
        Lights = GridLayoutFactory::CreateWarning(Board->Grid(), Mode);
        Follow(Mode);
        Mode->Begin();
        ASSERT_TRUE(Settle());
        RunSeconds(1); // the preview rows finish appearing
    }

    // How many cells of the board's bottom rows hold a tile.
    int32_t TilesInRow(int32_t row) const {
        int32_t count = 0;
        for (int32_t x = 0; x < Board->Grid().Column(); ++x)
            count += Board->FindItem(x, row) ? 1 : 0;
        return count;
    }
};

TEST_F(AuthoredLevelScreenshot, AFreshPlayerGoesFromTheTutorialToLevelOneOfTheFiles) {
    ASSERT_EQ(PlayerData::Level().Data()->ID, 0) << "the tutorial comes first";
    PlayerData::NextLevel();
    const LevelData& level = *PlayerData::Level().Data();
    ASSERT_EQ(level.ID, 1);
    auto packaged = LevelManager::GetLevel(1);
    ASSERT_TRUE(packaged);
    packaged->AssetIndex = level.AssetIndex;
    EXPECT_EQ(Engine::ToJsonText(level), Engine::ToJsonText(*packaged)) << "level 1 is the file's";
    EXPECT_EQ(level.GridType, GridType::Grid8x6);

    BuildCurrentLevel();
    EXPECT_EQ(Mode->Step(), level.MandatoryHeight) << "the stack rose to the mandatory height";
    const int32_t bottom = Board->Grid().Row() - 1;
    EXPECT_GT(TilesInRow(bottom), 0);
    EXPECT_GT(TilesInRow(bottom - 1), 0);
    EXPECT_EQ(TilesInRow(bottom - level.MandatoryHeight), 0) << "nothing stands above the first rows";
    EXPECT_FALSE(Mode->IsGameCompleted());
    SaveScreenshot("AuthoredLevel1");
}

TEST_F(AuthoredLevelScreenshot, TheLevelBringingInFrozenTilesShowsThemInItsFirstRows) {
    // The first level whose difficulty row has frozen tiles (the level report lists it).
    int32_t id = 1;
    for (; id <= 50; ++id) {
        auto level = LevelManager::GetLevel(id);
        ASSERT_TRUE(level);
        if (level->Difficulty > 0) break;
    }
    ASSERT_LE(id, 50) << "frozen tiles come within the first fifty levels";
    PlayerData::LoadLevel(id);
    BuildCurrentLevel();
    bool frozen = false;
    for (Item* item : Board->GetAllItems())
        frozen = frozen || dynamic_cast<FrozenItem*>(item);
    EXPECT_TRUE(frozen) << "level " << id;
    SaveScreenshot("AuthoredLevel" + std::to_string(id));
}

TEST_F(AuthoredLevelScreenshot, ALateLevelOnAShapedBoard) {
    // The first level of the last fifty on a board that is not a plain rectangle.
    int32_t id = 451;
    for (; id <= 500; ++id) {
        auto level = LevelManager::GetLevel(id);
        ASSERT_TRUE(level);
        if (level->GridType > GridType::Grid11x8) break;
    }
    ASSERT_LE(id, 500);
    PlayerData::LoadLevel(id);
    BuildCurrentLevel();
    EXPECT_GT(TilesInRow(Board->Grid().Row() - 1), 0);
    EXPECT_FALSE(Mode->IsGameCompleted());
    SaveScreenshot("AuthoredLevel" + std::to_string(id));
}

} // namespace
} // namespace PlayTesting
