// The cost of play: one match pass (the group search) over a full board of the largest shape, and
// the CPU time of one whole move on the fixed 1/60 s clock with drawing off, from the release of
// the dragged block until the board takes input again, per move and per frame.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "framework/CoroutineManager.h"
#include "game/board/container/Creator.h"
#include "game/board/container/ItemTemplates.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/layout/GridType.h"
#include "game/board/records/ItemData.h"
#include "game/board/records/SpriteItemData.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/GoalsEvaluatorFactory.h"
#include "game/data/progress/PlayerData.h"
#include "game/play/BoosterItemManager.h"
#include "game/play/DefaultGameMode.h"
#include "game/play/GameModeFactory.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace Vesk::Quillo;
using Vesk::Coord;

namespace {

// Adds nothing to Component: CoroutineManager needs a component on an object of the world as its
// host.
class Host : public Engine::Component {};

// Exposes the group search of a bound mode.
class MatchProbe : public DefaultGameMode {
public:
    using GameMode::GetMatchedItems;
};

// CPU time of the calling thread, so waiting and work done on other threads are not counted. Only
// the difference of two calls is meaningful. A reading of 1 s and 500,000,000 ns becomes 1.5.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Resets the state the two benchmarks share, then puts back what a board needs: a coroutine host,
// the item templates, a camera and input. It has to run before a board is built, since it begins
// by resetting the world.
void FreshWorld() {
    Engine::World::Reset();
    Engine::PlayerPrefs::ResetForTests(std::filesystem::temp_directory_path() / "quillo-play-bench.sqlite");
    // A default-constructed configuration keeps the figures independent of configured values.
    GameConfiguration::SetInstanceForTests(std::make_unique<GameConfigurationData>());
    PlayerData::ResetForTests();
    ItemPictures::ResetForTests();
    Vesk::CoroutineManager::Initialize(Engine::GameObject::Create("Routines")->AddComponent<Host>());
    ItemTemplates::EnsureRegistered();
    auto* camera = Engine::GameObject::Create("Main Camera");
    camera->GetTransform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Engine::Camera>()->SetOrthographicSize(8);
    Engine::Input::EnsureInstalled();
}

// Compares shapes by columns times rows, so cells cut out of a shape still count: 9 x 7 gives 63
// and beats 6 x 6 with 36. Of shapes with equal products the first in the table is kept, because
// the test is strict.
GridType LargestShape() {
    GridType largest = GridType::Grid6x6;
    int32_t cells = 0;
    for (const auto& entry : Engine::EnumInfo<GridType>::Table) {
        const int32_t count = entry.Info.Column() * entry.Info.Row();
        if (count > cells) {
            cells = count;
            largest = entry.Value;
        }
    }
    return largest;
}

// The picture index is stored only if the created record is a SpriteItemData; the cell is set in
// either case.
std::shared_ptr<ItemData> Picture(int32_t index, Coord cell) {
    auto record = ItemData::Create(ItemType::Default);
    if (auto* picture = dynamic_cast<SpriteItemData*>(record.get())) picture->Asset = ItemAsset(index);
    record->Position = cell;
    return record;
}

// pattern 0: no group anywhere (a 2 x 2 checker of four pictures); 1: six pictures at random;
// 2: one picture over the whole board.
void BM_MatchPassOnAFullLargestBoard(benchmark::State& state) {
    // Builds the board once, outside the timed loop. Each iteration then times a single group
    // search on it.
    FreshWorld();
    const GridType type = LargestShape();
    const Vesk::GridAttribute& shape = Engine::GetEnumEntry(type).Info;
    ModifiedGrid grid(shape.Column(), shape.Row(), 1, Engine::Vector2(0, 0));
    grid.Initialize(type);
    auto* creator = Engine::GameObject::Create("Creator")->AddComponent<Creator>();
    creator->SetGrid(grid);
    // The fixed seed, with a plain remainder instead of a library distribution, gives the same
    // board on each run and with each standard library.
    std::mt19937 random(7);
    for (int32_t y = 0; y < grid.Row(); ++y) {
        Creator::SavedRow row;
        for (int32_t x = 0; x < grid.Column(); ++x) {
            // Cells outside the shape get no block, so a row may hold fewer blocks than the grid
            // has columns.
            if (!grid.IsValid(Coord(x, y))) continue;
            // In pattern 0 a step sideways changes the number by 1 and a step up or down changes
            // it by 2, so touching cells never share a picture: (3, 2) gives 1, (4, 2) gives 0 and
            // (3, 3) gives 3.
            const int32_t picture = state.range(0) == 0   ? (x % 2) + 2 * (y % 2)
                                    : state.range(0) == 1 ? static_cast<int32_t>(random() % 6)
                                                          : 0;
            row.push_back(BlockData{Picture(picture, Coord(x, y))});
        }
        creator->Datas.push_back(row);
    }
    creator->Initialize(0);
    auto* mode = Engine::GameObject::Create("Mode")->AddComponent<MatchProbe>();
    mode->Initialize(creator, GoalsEvaluator{}, 0, 1, 3);
    // The cells are noted before the first search, as the loop puts the tiles back from this list.
    std::vector<std::pair<Item*, Coord>> placed;
    for (Item* tile : creator->GetItems())
        placed.push_back({tile, creator->GetCoord(tile)});
    size_t found = 0;
    for (auto _ : state) {
        std::vector<Item*> matched = mode->GetMatchedItems();
        found = matched.size();
        benchmark::DoNotOptimize(matched.data());
        // Putting the tiles back is not part of the search, so the clock stops. It lets each pass
        // start from the same board, whatever the last pass did to the tiles' cells.
        state.PauseTiming();
        for (const auto& [tile, cell] : placed)
            creator->ChangeItemPosition(tile, cell);
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(placed.size());
    state.counters["matched"] = static_cast<double>(found);
    state.SetLabel(std::string(Engine::EnumName(type)));
    Engine::World::Reset();
}
BENCHMARK(BM_MatchPassOnAFullLargestBoard)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A board and one drag on it. From is the cell where the pointer goes down, and Dx is how many
// columns it travels. In the first move (6, 2) is the 'a' ending the third row; -3 takes it to (3,
// 2), between the 'a' at (2, 2) and an empty cell, with another 'a' at (3, 3).
struct MoveBoard {
    std::vector<std::string> Rows; // one token per cell: '.' empty, 'a'.. picture, 'W2' two-layer wood
    Coord From;
    int32_t Dx;
};

// 0: a cascade of two passes with layered wood; 1: no match, a step and a rise.
const MoveBoard Moves[] = {
    {{". . . . . . .", ". . b . . . .", "b b a . . . a", "c d W2 a . . e", "d c e f g . f"}, Coord(6, 2), -3},
    {{". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a b . . c d"}, Coord(1, 4), 1},
};

// Builds a board from its text and runs it until it is ready for a drag. The returned mode belongs
// to the world, so it must not be used after the next World::Reset.
GameMode* BuildMove(const MoveBoard& board) {
    FreshWorld();
    auto definition = std::make_unique<LevelData>();
    definition->ID = 1;
    definition->MandatoryHeight = 1;
    definition->Goals.push_back(std::make_shared<StepEndedGoal>());
    PlayerData::CreateLevel(std::move(definition));

    const auto rows = static_cast<int32_t>(board.Rows.size());
    std::vector<std::vector<std::string>> tokens;
    for (const std::string& text : board.Rows) {
        std::istringstream in(text);
        // Tokens are split at white space, not by character, because a cell may need two
        // characters, as 'W2' does.
        tokens.emplace_back();
        for (std::string token; in >> token;)
            tokens.back().push_back(token);
    }
    // The width comes from the first row. The other rows need at least as many tokens, since the
    // loop below indexes them by this width.
    const auto columns = static_cast<int32_t>(tokens.front().size());
    ModifiedGrid grid(columns, rows, 1, Engine::Vector2(0, 2));
    auto* creator = Engine::GameObject::Create("Creator")->AddComponent<Creator>();
    creator->SetGrid(grid);
    creator->NextDataRowCount = 4;
    for (int32_t y = 0; y < rows; ++y) {
        Creator::SavedRow row;
        for (int32_t x = 0; x < columns; ++x) {
            const std::string& token = tokens[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (token == ".") continue;
            // 'W2' is tested before the letter arithmetic, which holds only for lower-case
            // letters: 'a' gives 0 and 'c' gives 2, but 'W' would give -10.
            std::shared_ptr<ItemData> record =
                token == "W2" ? ItemData::Create(ItemType::Woodenx2) : Picture(token[0] - 'a', Coord(x, y));
            // Picture has already set this cell; the wooden record gets its cell only here.
            record->Position = Coord(x, y);
            row.push_back(BlockData{record});
        }
        creator->Datas.push_back(row);
    }
    for (int i = 0; i < 10; ++i) {
        std::vector<BlockData> segment;
        // Each queued row is full and uses pictures 2 to 7, never the 'a' and 'b' of the boards.
        // Row 0 starts 2, 3, 4 and row 1 starts 3, 4, 5, so touching cells within the queue
        // differ.
        for (int32_t x = 0; x < columns; ++x)
            segment.push_back(BlockData{Picture(2 + (x + i) % 6, Coord::Default)});
        creator->NextDatas.push_back(Creator::NextRow{segment});
    }
    GameMode* mode = GameModeFactory::Create(creator, GoalsEvaluatorFactory::Create());
    mode->Begin();
    // Steps until the mode takes input and has nothing running. The guard ends the wait after 600
    // frames, which is 10 s of game time.
    for (int guard = 0; guard < 600 && !(mode->Interactable() && !mode->IsRunning()); ++guard)
        Engine::World::Step(1.f / 60);
    return mode;
}

// A fresh board is built for each move, as a move changes it. Building, pressing and dragging
// happen with the benchmark's clock paused; only the frames from the release on are timed.
void BM_WholeMoveOnTheFixedClock(benchmark::State& state) {
    const MoveBoard& board = Moves[state.range(0)];
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameMode* mode = BuildMove(board);
        Creator* creator = mode->GetCreator();
        const Engine::Vector2 from = creator->Grid().GetPosition(board.From);
        const Engine::Vector2 to = creator->Grid().GetPosition(Coord(board.From.x + board.Dx, board.From.y));
        Engine::Input::InjectPointerDownAtWorld(Engine::Vector3(from.x, from.y, 0));
        // The press gets a frame of its own, so that it is handled before the pointer moves.
        Engine::World::Step(1.f / 60);
        // The pointer covers the way in four frames, a quarter each: a drag of three cells
        // advances three quarters of a cell per frame.
        for (int i = 1; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4;
            Engine::Input::InjectPointerMoveAtWorld(
                Engine::Vector3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0));
            Engine::World::Step(1.f / 60);
        }
        // The release is only queued here. The first timed step below handles it, so its cost is
        // included.
        Engine::Input::InjectPointerUpAtWorld(Engine::Vector3(to.x, to.y, 0));
        state.ResumeTiming();
        const double start = ThreadSeconds();
        int64_t moveFrames = 0;
        // The first step has to run before the test: the release is not yet handled, and a board
        // that still reports itself idle would end the loop with no frame counted. The limit of
        // 3600 frames is one minute of game time.
        do {
            Engine::World::Step(1.f / 60);
            ++moveFrames;
        } while (!(mode->Interactable() && !mode->IsRunning()) && moveFrames < 3600);
        seconds += ThreadSeconds() - start;
        frames += moveFrames;
        state.PauseTiming();
        // Mode and creator are gone after this; the next iteration fetches new ones.
        Engine::World::Reset();
        state.ResumeTiming();
    }
    // The counters use the thread's CPU time instead of the benchmark's clock. With 10 moves, 1200
    // frames and 0.03 s they show 120 frames and 3000 microseconds a move, and 25 microseconds a
    // frame.
    const double moves = static_cast<double>(state.iterations());
    state.counters["frames_per_move"] = static_cast<double>(frames) / moves;
    state.counters["cpu_us_per_move"] = seconds / moves * 1e6;
    state.counters["cpu_us_per_frame"] = frames ? seconds / static_cast<double>(frames) * 1e6 : 0;
    state.SetLabel(state.range(0) == 0 ? "cascade with wood" : "no match: step and rise");
}
BENCHMARK(BM_WholeMoveOnTheFixedClock)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
