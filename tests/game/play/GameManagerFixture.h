#pragma once
// The level controller on the fixed 1/60 s clock over a store of the test's own, the packaged
// configuration and picture sets, and a small level of its own: a 6 x 6 board with a fixed seed
// and step goal. Every level event of the controller is noted with its simulated time, and the
// boosters a reward grants are counted in a stock of the test's own.
#include "engine/core/World.h"
#include "game/board/records/BlockType.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/rewards/BoosterLevelCompletedReward.h"
#include "game/play/WarningGridLayout.h"
#include "game/play/boosters/BoosterData.h"
#include "game/play/controller/FireworkManager.h"
#include "game/play/controller/GameManager.h"
#include "tests/game/play/PlayFixture.h"

#include <map>

namespace PlayTesting {

struct LevelSetup {
    int32_t ID = 7;
    GridType Grid = GridType::Grid6x6;
    int32_t Steps = 12;
    int32_t MandatoryHeight = 2;
    int32_t ImageDensity = 5;
    int32_t Seed = 11;
    GameModeType Mode = GameModeType::Default;
    std::optional<std::vector<LevelRewardType>> Rewards;
};

class GameManagerFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Rows of plain single and double tiles with gaps, so the first fill leaves room to play.
        auto configuration = std::make_unique<GameConfigurationData>();
        DifficultyRateOfLevel rates;
        rates.Rate = {BlockType::DefaultSingle, BlockType::DefaultSingle, BlockType::DefaultDouble,
                      BlockType::None, BlockType::None};
        configuration->SetDifficultyRateOfLevel(std::vector<DifficultyRateOfLevel>{rates});
        GameConfiguration::SetInstanceForTests(std::move(configuration));
        ChooseImageManager::ResetForTests();
        // The booster classes and stock of the game; rewards are counted in the test's own stock.
        BoosterData::Install();
        BoosterLevelCompletedReward::SetInventory(
            [this](BoosterType type, int32_t count) { Stock[static_cast<int32_t>(type)] += count; });
    }

    void TearDown() override {
        Manager = nullptr;
        PlayFixture::TearDown();
        ChooseImageManager::ResetForTests();
        LayoutSettings::ResetForTests();
    }

    static void Install(const LevelSetup& setup) {
        auto definition = std::make_unique<LevelData>();
        definition->ID = setup.ID;
        definition->GridType = setup.Grid;
        definition->MandatoryHeight = setup.MandatoryHeight;
        definition->ImageDensity = setup.ImageDensity;
        definition->SetSeed(setup.Seed);
        definition->GameModeType = setup.Mode;
        definition->Rewards = setup.Rewards;
        auto goal = std::make_shared<StepEndedGoal>();
        goal->NumberOfSteps = setup.Steps;
        definition->Goals.push_back(goal);
        PlayerData::CreateLevel(std::move(definition));
        PlayerData::Level().LevelProgress().Max = setup.Steps;
    }

    // The controller on its own object, following its events.
    GameManager* MakeManager() {
        Manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Manager->LevelPaused.Add([this](bool paused) { Note(paused ? "Paused" : "Unpaused"); });
        Manager->LevelCreated().Add([this] { Note("LevelCreated"); });
        Manager->LevelStarted.Add([this] { Note("LevelStarted"); });
        Manager->LevelRestarted.Add([this](const LevelRestartEventArgs& a) {
            Note(Engine::Format("LevelRestarted({0})", static_cast<int>(a.Status)));
        });
        Manager->LevelSkipped.Add([this] { Note("LevelSkipped"); });
        Manager->LevelCompleting().Add([this](const LevelCompletingEventArgs& a) {
            Note(Engine::Format("LevelCompleting({0},{1})", a.IsSucceed ? "won" : "lost", a.StepsLeft));
        });
        Manager->LevelCompleted().Add([this](const LevelCompletedEventArgs& a) {
            Completed.push_back(a);
            Note(Engine::Format("LevelCompleted({0})", a.IsSucceed ? "won" : "lost"));
        });
        return Manager;
    }

    // Plays the level: builds it and lets the first fill settle.
    void PlayAndSettle() {
        Manager->Play();
        Follow();
        ASSERT_TRUE(Settle()) << "the first fill settles";
    }

    // The play fixture's helpers look at the controller's current level.
    void Follow() {
        Mode = Manager->Mode();
        Board = Mode ? Mode->GetCreator() : nullptr;
        Lights = Manager->WarningGrid();
    }

    // Legal moves, first first, until the level has ended; false when it did not end.
    bool PlayToTheEnd(int maxMoves = 400) {
        for (int i = 0; i < maxMoves; ++i) {
            if (!Completed.empty()) return true;
            const auto moves = LegalMoves();
            if (moves.empty()) return false;
            const auto& move = moves[static_cast<size_t>(i * 7) % moves.size()];
            Drag(move.first, move.second);
            if (!Settle(30)) return !Completed.empty();
        }
        return !Completed.empty();
    }

    float CameraZ() const { return Camera->GetTransform().Position().z; }

    GameManager* Manager = nullptr;
    std::vector<LevelCompletedEventArgs> Completed;
    std::map<int32_t, int32_t> Stock;
};

} // namespace PlayTesting
