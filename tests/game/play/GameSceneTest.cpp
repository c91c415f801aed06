// The game scene's level side drawn headless: a level in play, a block dragged by the scripted
// pointer, and the scripts such a pointer reads.
#include "game/play/controller/GameScene.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "game/board/items/Item.h"
#include "game/board/records/BlockType.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/play/controller/PointerScript.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Vesk::Quillo;
using Vesk::Coord;
using Step = PointerStep;

// One row of the table below. With an empty Error the text has to parse into exactly Steps; with
// an Error set, Steps is never looked at and stays {} in the rows. Name turns into the last part
// of the test's name, so it must be unique and made of letters, digits or underscores.
struct ScriptCase {
    std::string Name;
    std::string Text;
    std::vector<PointerStep> Steps;
    std::string Error; // part of the error; empty for a script that reads
};

// Carries no state of its own; it exists so that the table can be instantiated under a readable
// suite name.
class PointerScripts : public ::testing::TestWithParam<ScriptCase> {};

// Success and failure are told apart by the returned optional, not by the error text being empty.
// The error is searched for a part only, so its wording may change around the quoted words without
// breaking a row.
TEST_P(PointerScripts, ReadInFrameOrderOrSayWhatIsWrong) {
    std::string error;
    const auto steps = PointerScript::Parse(GetParam().Text, error);
    if (GetParam().Error.empty()) {
        // This has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(steps) << error;
        EXPECT_EQ(*steps, GetParam().Steps);
    } else {
        EXPECT_FALSE(steps);
        EXPECT_NE(error.find(GetParam().Error), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PointerScripts,
    ::testing::Values(
        ScriptCase{"Inline",
                   "90:press:2,5;92:move:3,5;94:release:3,5",
                   {{90, Step::Action::Press, Coord(2, 5)},
                    {92, Step::Action::Move, Coord(3, 5)},
                    {94, Step::Action::Release, Coord(3, 5)}},
                   ""},
        ScriptCase{"LinesCommentsAndOrder",
                   "# a drag\n20:release:1,0 10:press:0,0\n\n15:move:1,0 # halfway\n",
                   {{10, Step::Action::Press, Coord(0, 0)},
                    {15, Step::Action::Move, Coord(1, 0)},
                    {20, Step::Action::Release, Coord(1, 0)}},
                   ""},
        ScriptCase{"Empty", "  \n# nothing\n", {}, ""},
        ScriptCase{
            "FramePointsKeysAndWindowChanges",
            "5:press:@270,1500 6:release:@270,1500 7:key:Escape 8:window:focus-lost\n"
            "9:window:minimized 10:window:720x720",
            {{5, Step::Action::Press, Coord(270, 1500), true},
             {6, Step::Action::Release, Coord(270, 1500), true},
             {7, Step::Action::Key, Coord(), false, SDLK_ESCAPE},
             {8, Step::Action::Window, Coord(), false, SDLK_UNKNOWN, Step::WindowChange::FocusLost},
             {9, Step::Action::Window, Coord(), false, SDLK_UNKNOWN, Step::WindowChange::Minimized},
             {10, Step::Action::Window, Coord(720, 720), false, SDLK_UNKNOWN, Step::WindowChange::Resized}},
            ""},
        ScriptCase{"UnknownKey", "5:key:Nokey", {}, "a key's name"},
        ScriptCase{"UnknownWindowChange", "5:window:big", {}, "focus-lost, minimized or a size"},
        ScriptCase{"WindowOfNoSize", "5:window:0x720", {}, "focus-lost, minimized or a size"},
        ScriptCase{"NegativePixel", "5:press:@-1,3", {}, "pixels from 0"},
        ScriptCase{"NoAction", "10:2,3", {}, "line 1, \"10:2,3\""},
        ScriptCase{"UnknownAction", "10:tap:2,3", {}, "press, move or release"},
        ScriptCase{"FrameZero", "0:press:2,3", {}, "whole number from 1"},
        ScriptCase{"NegativeCell", "5:press:-1,3", {}, "two whole numbers from 0"},
        ScriptCase{"CellOfOneNumber", "5:press:4", {}, "COLUMN,ROW"},
        ScriptCase{"SecondLine", "5:press:1,1\n7:move:x,1", {}, "line 2"}),
    [](const auto& info) { return info.param.Name; });

// The path has to appear in the message, because whoever starts a script from a file has no other
// hint at which one failed.
TEST(PointerScriptFiles, AFileThatCannotBeReadIsNamed) {
    std::string error;
    EXPECT_FALSE(PointerScript::Load("/nonexistent/drag.txt", error));
    EXPECT_NE(error.find("/nonexistent/drag.txt"), std::string::npos);
}

// Supplies what GameScene::Build needs before a test calls it: an open headless display, a
// configuration with block rates, and a current level in PlayerData. The configuration, player
// data and pictures are shared by the whole process, so they are reset around each test and no
// test sees another's level.
class GameSceneShots : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::DisplayOptions options;
        options.Width = 540;
        options.Height = 960;
        options.Headless = true;
        _display = Engine::Display::Open(options);
        // A fatal failure here makes gtest skip the test body, so the tests may use _display
        // without checking it.
        ASSERT_NE(_display, nullptr);
        auto configuration = std::make_unique<GameConfigurationData>();
        DifficultyRateOfLevel rates;
        rates.Rate = {BlockType::DefaultSingle, BlockType::DefaultSingle, BlockType::DefaultDouble,
                      BlockType::DefaultTriple, BlockType::None,          BlockType::None};
        configuration->SetDifficultyRateOfLevel(std::vector<DifficultyRateOfLevel>{rates});
        // The configuration is handed over and must be in place before the level is created and
        // the scene built, so keep it ahead of both.
        GameConfiguration::SetInstanceForTests(std::move(configuration));
        PlayerData::ResetForTests();
        ChooseImageManager::ResetForTests();
        auto definition = std::make_unique<LevelData>();
        definition->ID = 14;
        definition->GridType = GridType::Grid8x7;
        definition->MandatoryHeight = 4;
        definition->ImageDensity = 5;
        definition->SetSeed(5);
        auto goal = std::make_shared<StepEndedGoal>();
        goal->NumberOfSteps = 20;
        definition->Goals.push_back(goal);
        // Ownership of the definition moves into PlayerData, so everything about the level, its
        // goal included, has to be set before this line.
        PlayerData::CreateLevel(std::move(definition));
    }
    // The base goes first, while player data, pictures, configuration and display still exist, so
    // whatever it takes down can still reach them. The display is released last.
    void TearDown() override {
        WorldFixture::TearDown();
        PlayerData::ResetForTests();
        ChooseImageManager::ResetForTests();
        GameConfiguration::ResetForTests();
        _display.reset();
    }

    // Waits until the board takes input and no routine runs; both are needed, as either alone can
    // hold in the middle of a change. At least one frame always runs before the first look, so
    // work just started gets a chance to show. The mode may still be null in early frames and is
    // fetched anew each time. Gives false after maxFrames instead of hanging.
    bool SettleBoard(GameManager* manager, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            RunFrames(1);
            GameMode* mode = manager->Mode();
            if (mode && mode->Interactable() && !mode->IsRunning()) return true;
        }
        return false;
    }

    // Nothing is compared with a stored picture: the test only demands that saving works, and the
    // image is there for a person to look at. It lands below the directory the test is run from.
    std::filesystem::path Shot(const std::string& name) {
        auto path = std::filesystem::current_path() / "test-screenshots" / (name + ".png");
        EXPECT_TRUE(_display->SaveScreenshot(path)) << path;
        return path;
    }

    // A block the player could slide now, from its first tile's cell by dx columns.
    static std::optional<std::pair<Coord, int32_t>> AMove(const Creator& board) {
        const ModifiedGrid& grid = board.Grid();
        for (const std::vector<Item*>& block : board.GetBlocks()) {
            // An empty block has no front to ask, and a disabled one is passed over as not
            // draggable.
            if (block.empty() || !block.front()->IsEnabled()) continue;
            const Coord first = board.GetCoord(block.front());
            const Coord last = board.GetCoord(block.back());
            // The neighbour must lie inside the grid and hold no item. The right side is tried
            // first. For a block on columns 2 to 3 of row 5 that means (4,5), then (1,5); either
            // way the first tile's cell is returned as the place to press.
            if (grid.IsValid(Coord(last.x + 1, last.y)) && !board.FindItem(last.x + 1, last.y))
                return std::pair{first, 1};
            if (grid.IsValid(Coord(first.x - 1, first.y)) && !board.FindItem(first.x - 1, first.y))
                return std::pair{first, -1};
        }
        return std::nullopt;
    }

    // As a member it exists before SetUp and outlasts TearDown, so the resets in both run with the
    // temporary store in place.
    Testing::TempPrefsStore _store;
    std::unique_ptr<Engine::Display> _display;
};

// The level number 14 comes from SetUp, so finding it again shows that building the scene kept the
// current level and did not make one of its own.
TEST_F(GameSceneShots, TheSceneOpensOnTheCurrentLevelAndDrawsTheBoard) {
    GameManager* manager = GameScene::Build({});
    ASSERT_TRUE(manager->IsPlaying());
    EXPECT_EQ(PlayerData::Level().Data()->ID, 14);
    ASSERT_TRUE(SettleBoard(manager));
    RunFrames(30);
    Shot("game-scene-level");
    const size_t tiles = manager->Mode()->GetCreator()->GetItems().size();
    EXPECT_GT(tiles, 0u);
}

TEST_F(GameSceneShots, TheScriptedPointerDragsABlockAlongItsRow) {
    GameManager* manager = GameScene::Build({});
    ASSERT_TRUE(SettleBoard(manager));
    Creator* board = manager->Mode()->GetCreator();
    const auto move = AMove(*board);
    ASSERT_TRUE(move);
    const auto [from, dx] = *move;
    int moved = 0;
    // Only drops that changed the board are counted; a block put back where it was would leave the
    // count at 0.
    manager->Dropped.Add([&](bool changed) { moved += changed ? 1 : 0; });
    const Coord to(from.x + dx, from.y);
    // Added only after settling, because a press on a board that is still busy would start no
    // drag. The first move stays on the pressed cell, the second goes one column aside.
    manager->GetGameObject().AddComponent<ScriptedPointer>(
        std::vector<PointerStep>{{2, Step::Action::Press, from},
                                 {4, Step::Action::Move, Coord(from.x, from.y)},
                                 {6, Step::Action::Move, to},
                                 {30, Step::Action::Release, to}});
    // Twelve frames take in the steps at 2, 4 and 6 but not the release at 30, so the picture
    // shows the block still held. The twenty after it bring the total to 32, past the release.
    RunFrames(12);
    Shot("game-scene-dragging");
    RunFrames(20);
    EXPECT_EQ(moved, 1) << "one drop that moved the block";
    ASSERT_TRUE(SettleBoard(manager));
    RunFrames(20);
    Shot("game-scene-after-move");
}

} // namespace
