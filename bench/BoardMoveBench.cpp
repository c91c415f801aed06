// The logic of one move on a level-sized board, drawing off: re-keying the tiles, six picture
// tiles dying with their effects and sounds, the fall, the rise and the new preview row, as the
// game mode runs them. Between moves (untimed) frames finish the deaths and the appearances, and
// tiles pushed above the board are taken away, so every move meets the same full board.
// A second case is one logic frame of that scene with the play screen's canvas.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/media/Audio.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/CoroutineManager.h"
#include "framework/media/AudioManager.h"
#include "framework/media/AudioView.h"
#include "framework/media/GameAudioModel.h"
#include "game/board/container/Creator.h"
#include "game/board/container/CreatorItem.h"
#include "game/board/container/ItemTemplates.h"
#include "game/board/items/IDamageable.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/planner/CreatorRule.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

using namespace Vesk::Quillo;
using Vesk::Coord;

namespace {

constexpr int32_t Columns = 9;
constexpr int32_t Rows = 10;
constexpr int32_t PlannedSteps = 60;
constexpr int Deaths = 6;

class Host : public Engine::Component {};

struct BoardScene {
    Creator* Board = nullptr;
    int32_t Step = 0;
};

// The play screen's canvas: a top bar with texts and a row of booster buttons.
void BuildHud() {
    Engine::Canvas* canvas = Engine::UiFactory::CreateCanvas("PlayCanvas", 10);
    Engine::GameObject* root = &canvas->GetGameObject();
    Engine::UiFactory::CreatePanel(root, "TopBar", {540, 120});
    Engine::UiFactory::CreateText(root, "Level", "Level 12", 40);
    Engine::UiFactory::CreateText(root, "Steps", "24", 40);
    for (int i = 0; i < 4; ++i)
        Engine::UiFactory::CreateButton(root, "Booster", "3");
}

// Snaps every board tile to the cell the board keyed it to, as the game mode's tweens end.
void Snap(Creator& board) {
    for (Item* item : board.GetItems())
        if (auto* placed = item->GetComponent<CreatorItem>()) {
            const Engine::Vector2 at = board.Grid().GetPosition(placed->Coord);
            item->GetTransform().SetPosition({at.x, at.y, 0});
        }
}

void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i)
        Engine::World::Step(seconds);
}

BoardScene BuildScene() {
    Engine::World::Reset();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::Audio::Initialize(true);
    ItemTemplates::EnsureRegistered();
    Vesk::CoroutineManager::Initialize(Engine::GameObject::Create("Routines")->AddComponent<Host>());
    Engine::GameObject::Create("Audio")->AddComponent<Vesk::Media::AudioManager>(
        Vesk::Quillo::GameAudioModel::Create());
    BuildHud();

    ModifiedGrid grid(Columns, Rows, 1, Engine::Vector2(-4, 4.5f));
    std::vector<int32_t> mask(static_cast<size_t>(Columns * Rows), 1);
    grid.Initialize(std::span<const int32_t>(mask));
    BoardScene scene;
    scene.Board = Engine::GameObject::Create("Creator")->AddComponent<Creator>();
    scene.Board->SetGrid(grid);
    scene.Board->NextDataRowCount = 1;
    const auto bottom = scene.Board->Grid().GetBottomCoords();
    CreatorRule rule({BlockType::DefaultSingle, BlockType::DefaultSingle, BlockType::DefaultSingle,
                      BlockType::DefaultDouble, BlockType::DefaultDouble, BlockType::DefaultTriple,
                      BlockType::DefaultQuad},
                     6, PlannedSteps, bottom, 12);
    const DataSource sources = CreatorFactory::GetSources(6, 12, ItemPictures::Count());
    scene.Board->NextDatas = CreatorFactory::GetNextDatas(rule, sources, PlannedSteps, bottom, std::nullopt);
    scene.Board->Initialize(0);
    return scene;
}

// Keeps the queue from running dry: the planned rows come round again.
void KeepRowsComing(BoardScene& scene) {
    auto& rows = scene.Board->NextDatas;
    while (static_cast<int32_t>(rows.size()) < scene.Step + 4)
        rows.push_back(rows[rows.size() % PlannedSteps]);
}

std::vector<Item*> ChooseDeaths(Creator& board) {
    std::vector<Item*> chosen;
    for (Item* item : board.GetItemsInRow(Rows / 2))
        if (dynamic_cast<DefaultItem*>(item) && static_cast<int>(chosen.size()) < Deaths)
            chosen.push_back(item);
    return chosen;
}

void TakeAwayRisenTiles(Creator& board) {
    for (Item* item : board.GetAllItems())
        if (auto* placed = item->GetComponent<CreatorItem>(); placed && placed->Coord.y < 0)
            Engine::Destroy(&item->GetGameObject());
}

void Rise(BoardScene& scene) {
    scene.Board->GoUp();
    Snap(*scene.Board);
    ++scene.Step;
    KeepRowsComing(scene);
    scene.Board->Create(scene.Step);
}

void BM_BoardMoveLogic(benchmark::State& state) {
    BoardScene scene = BuildScene();
    KeepRowsComing(scene);
    // Fill the board from below.
    for (int i = 0; i < Rows + 2; ++i) {
        Rise(scene);
        TakeAwayRisenTiles(*scene.Board);
        Frames(3, 0.2);
    }
    using Clock = std::chrono::steady_clock;
    // Time per stage, so the counters show where a move's time goes.
    enum Stage { ReKey, Deaths, Fall, RiseStage, NewRow, StageCount };
    std::array<double, StageCount> stages{};
    for (auto _ : state) {
        Creator& board = *scene.Board;
        const std::vector<Item*> deaths = ChooseDeaths(board);
        KeepRowsComing(scene);

        double spent = 0;
        auto timed = [&](Stage stage, auto&& work) {
            const auto start = Clock::now();
            work();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            stages[stage] += seconds;
            spent += seconds;
        };
        timed(ReKey, [&] { board.UpdateItems(); });
        timed(Deaths, [&] {
            for (Item* tile : deaths) {
                board.RemoveItem(tile);
                dynamic_cast<IDamageable&>(*tile).TakeDamage(MatchedDamaging::Make());
            }
        });
        timed(Fall, [&] { board.GoDown(); });
        Snap(board);
        timed(RiseStage, [&] { board.GoUp(); });
        Snap(board);
        ++scene.Step;
        timed(NewRow, [&] { board.Create(scene.Step); });
        state.SetIterationTime(spent);

        TakeAwayRisenTiles(board);
        Frames(3, 0.2);
        Engine::Audio::ClearRecords();
    }
    const char* names[StageCount] = {"rekey_us", "deaths_us", "fall_us", "rise_us", "newrow_us"};
    for (int i = 0; i < StageCount; ++i)
        state.counters[names[i]] =
            stages[static_cast<size_t>(i)] * 1e6 / static_cast<double>(state.iterations());
    state.counters["tiles"] = static_cast<double>(scene.Board->GetAllItems().size());
    state.counters["components"] = static_cast<double>(Engine::World::ComponentCount());
    Engine::World::Reset();
}
BENCHMARK(BM_BoardMoveLogic)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One frame of the full board and the play screen's canvas, nothing drawn.
void BM_BoardLogicFrame(benchmark::State& state) {
    BoardScene scene = BuildScene();
    KeepRowsComing(scene);
    for (int i = 0; i < Rows + 2; ++i) {
        Rise(scene);
        TakeAwayRisenTiles(*scene.Board);
        Frames(3, 0.2);
    }
    Frames(10, 0.2);
    for (auto _ : state)
        Engine::World::Step(1.0 / 60);
    state.counters["components"] = static_cast<double>(Engine::World::ComponentCount());
    Engine::World::Reset();
}
BENCHMARK(BM_BoardLogicFrame)->Unit(benchmark::kMicrosecond);

} // namespace
