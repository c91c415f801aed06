// A bot plays levels 1 to 100 with random legal drops from a fixed seed until each is won or lost,
// and after every settled move checks that the board is whole: each live tile in exactly the cell
// it is keyed in, no destroyed tile kept as live, blocks together, and the step count and the
// preview queue in line with the step goal. Every move must settle within a bound of simulated time.
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "framework/utilities/SeededRandom.h"
#include "game/board/container/CreatorItem.h"
#include "game/board/container/ItemTemplates.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/DraggableItem.h"
#include "game/board/items/IDamageable.h"
#include "game/board/layout/GridType.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/planner/RandomLevel.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/LevelManager.h"
#include "tests/game/play/PlayFixture.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace PlayTesting {
namespace {

constexpr int32_t LevelsPerShard = 25;
constexpr int MaxMoves = 400;
constexpr float MoveBound = 120; // simulated seconds a move may take to settle
constexpr int32_t Seed = 20261229;

struct Outcome {
    int32_t Level = 0;
    std::string Result; // "won", "lost" or what went wrong
    int Moves = 0;
};

enum class Bot { Random, Matching };

struct Shard {
    int32_t First;
    Bot Player;
};

class LevelSoak : public PlayFixture, public ::testing::WithParamInterface<Shard> {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        GameConfiguration::ResetForTests(); // the packaged configuration
        AssetDataManager::ResetForTests();
        ChooseImageManager::ResetForTests();
        SetPool(
            {ItemType::HorizontalRocket, ItemType::VerticalRocket, ItemType::Dynamite, ItemType::Rainbow});
    }
    void TearDown() override {
        ChooseImageManager::ResetForTests();
        AssetDataManager::ResetForTests();
        PlayFixture::TearDown();
    }

    // The level as the level controller builds it from the level record.
    void Build(int32_t id) {
        std::unique_ptr<LevelData> definition = LevelManager::GetLevel(id);
        if (!definition) definition = std::make_unique<LevelData>(RandomLevel::Get(id));
        PlayerData::CreateLevel(std::move(definition));
        PlayerData::Level().SetStep(0);
        PlayerData::Level().Layout().Items.clear();
        const LevelData& level = *PlayerData::Level().Data();
        const Vesk::GridAttribute& shape = Engine::GetEnumEntry(level.GridType).Info;
        const LayoutFraming framing = LayoutSettings::Frame(
            shape.Row() + PreviewRows, shape.Column(), Camera->Aspect(), Padding(0.5f, 0.3f, 0.5f, 0.3f));
        Camera->SetOrthographicSize(framing.OrthographicSize);
        ModifiedGrid grid(
            shape.Column(), shape.Row(), 1,
            Engine::Vector2(framing.Origin.x, framing.Origin.y + static_cast<float>(PreviewRows) * 0.5f));
        grid.Initialize(level.GridType);
        GoalsEvaluator goals = GoalsEvaluatorFactory::Create();
        Steps = PlayerData::Level().Data()->FindStepGoal()->NumberOfSteps;
        Board = CreatorFactory::Create(grid, Steps);
        Mode = GameModeFactory::Create(Board, std::move(goals));
        Lights = GridLayoutFactory::CreateWarning(Board->Grid(), Mode);
        Done.reset();
        Mode->Completed.Add([this](const GameCompletedEventArgs& args) { Done = args.Succeed; });
        Mode->Begin();
    }

    // What is wrong with the board now; empty when it is whole.
    std::string Check() const {
        const ModifiedGrid& grid = Board->Grid();
        std::set<Item*> seen;
        for (const Coord& cell : Board->GetCoords()) {
            Item* item = Board->FindItem(cell.x, cell.y);
            if (!item) continue;
            const std::string at = Engine::Format(" at ({0},{1})", cell.x, cell.y);
            if (item->IsDestroyed() || item->GetGameObject().IsDestroyPending())
                return "a destroyed tile" + at;
            if (auto* damageable = dynamic_cast<IDamageable*>(item); damageable && damageable->Health() <= 0)
                return "a tile at zero health" + at;
            if (!seen.insert(item).second) return "a tile in two cells" + at;
            if (!grid.IsValid(cell)) return "a tile outside the shape" + at;
            const auto* placed = item->GetComponent<CreatorItem>();
            if (!placed || !(placed->Coord == cell)) return "a tile keyed elsewhere" + at;
            // Tiles thrown off a lost board fly where they will, keeping their cells.
            const bool thrown = Done.has_value() && !*Done;
            if (!thrown && !(grid.GetCoord(item->GetTransform().Position()) == cell) ||
                !thrown &&
                    Engine::Vector3::Distance(item->GetTransform().Position(), CellPosition(cell)) > 0.01f)
                return "a tile standing off its cell" + at;
            if (auto* anchored = dynamic_cast<AnchoredItem*>(item)) {
                if (AnchoredItem* right = anchored->Right()) {
                    if (right->Left() != anchored) return "a one-sided block link" + at;
                    if (!(Board->GetCoord(right) == Coord(cell.x + 1, cell.y)))
                        return "a block split apart" + at;
                }
            }
        }
        if (Mode->Step() > Steps) return Engine::Format("step {0} past the goal's {1}", Mode->Step(), Steps);
        // The queue holds the rows of the next steps, never more than the goal still needs.
        std::set<int32_t> rows;
        for (Item* tile : Board->GetNextItems())
            rows.insert(grid.GetCoord(tile->GetTransform().Position()).y);
        const int32_t expected = std::min(Board->NextDataRowCount, Steps - Mode->Step());
        if (static_cast<int32_t>(rows.size()) > expected)
            return Engine::Format("{0} preview rows queued at step {1} of {2}", rows.size(), Mode->Step(),
                                  Steps);
        for (int32_t row : rows)
            if (row < grid.Row() || row >= grid.Row() + expected)
                return Engine::Format("a preview row at row {0}", row);
        return {};
    }

    std::vector<std::pair<Coord, int32_t>> DraggableMoves() const {
        std::vector<std::pair<Coord, int32_t>> moves;
        for (const auto& move : LegalMoves()) {
            Item* item = Board->FindItem(move.first.x, move.first.y);
            if (item && item->GetComponent<DraggableItem>()) moves.push_back(move);
        }
        return moves;
    }

    // Whether the drop lines the moved block up with two or more equal pictures once it has fallen
    // (a look at pictures only: the kinds' own rules are the game's).
    bool Matches(const std::pair<Coord, int32_t>& move) const {
        const ModifiedGrid& grid = Board->Grid();
        const int32_t columns = grid.Column(), rows = grid.Row();
        std::vector<int32_t> keys(static_cast<size_t>(columns * rows), -1);
        std::vector<bool> taken(keys.size(), false);
        auto at = [columns](Coord c) { return static_cast<size_t>(c.y * columns + c.x); };
        for (const Coord& cell : Board->GetCoords()) {
            if (!grid.Grid<int32_t>::IsValid(cell)) continue;
            Item* item = Board->FindItem(cell.x, cell.y);
            taken[at(cell)] = item != nullptr;
            if (auto* picture = dynamic_cast<ISpriteItem*>(item);
                picture && !dynamic_cast<BoosterItem*>(item))
                keys[at(cell)] = picture->MatchKey();
        }
        std::vector<Item*> block = Board->GetBlock(Board->FindItem(move.first.x, move.first.y));
        std::vector<std::pair<Coord, int32_t>> moved;
        for (Item* tile : block) {
            const Coord cell = Board->GetCoord(tile);
            moved.push_back({Coord(cell.x + move.second, cell.y), keys[at(cell)]});
            keys[at(cell)] = -1;
            taken[at(cell)] = false;
        }
        auto free = [&](Coord c) { return c.y < rows && grid.IsValid(c) && !taken[at(c)]; };
        while (std::all_of(moved.begin(), moved.end(),
                           [&](const auto& m) { return free(Coord(m.first.x, m.first.y + 1)); }))
            for (auto& m : moved)
                ++m.first.y;
        for (const auto& [cell, key] : moved) {
            keys[at(cell)] = key;
            taken[at(cell)] = true;
        }
        for (const auto& [cell, key] : moved) {
            if (key < 0) continue;
            std::vector<Coord> open{cell};
            std::set<std::pair<int32_t, int32_t>> group{{cell.x, cell.y}};
            while (!open.empty()) {
                const Coord c = open.back();
                open.pop_back();
                for (const Coord& d : {Coord(-1, 0), Coord(1, 0), Coord(0, -1), Coord(0, 1)}) {
                    const Coord n(c.x + d.x, c.y + d.y);
                    if (n.x < 0 || n.y < 0 || n.x >= columns || n.y >= rows || keys[at(n)] != key) continue;
                    if (group.insert({n.x, n.y}).second) open.push_back(n);
                }
            }
            if (group.size() >= 3) return true;
        }
        return false;
    }

    std::pair<Coord, int32_t> Choose(const std::vector<std::pair<Coord, int32_t>>& moves,
                                     SeededRandom& random) const {
        if (GetParam().Player == Bot::Matching) {
            std::vector<std::pair<Coord, int32_t>> matching;
            for (const auto& move : moves)
                if (Matches(move)) matching.push_back(move);
            if (!matching.empty())
                return matching[static_cast<size_t>(random.Next(0, static_cast<int32_t>(matching.size())))];
        }
        return moves[static_cast<size_t>(random.Next(0, static_cast<int32_t>(moves.size())))];
    }

    Outcome Play(int32_t id, SeededRandom& random, Testing::LogCapture& log) {
        Outcome outcome{id, "", 0};
        Build(id);
        if (!Settle(MoveBound)) return {id, "the first fill did not settle", 0};
        while (!Done && outcome.Moves < MaxMoves) {
            const auto moves = DraggableMoves();
            if (moves.empty()) return {id, "no drop left on " + Picture(), outcome.Moves};
            const auto move = Choose(moves, random);
            const int32_t step = Mode->Step();
            Drag(move.first, move.second);
            ++outcome.Moves;
            if (!Settle(MoveBound))
                return {id, Engine::Format("move {0} did not settle", outcome.Moves), outcome.Moves};
            if (const std::string fault = Check(); !fault.empty())
                return {id, Engine::Format("after move {0}: {1}", outcome.Moves, fault), outcome.Moves};
            if (Mode->Step() < step) return {id, "the step count went down", outcome.Moves};
        }
        if (log.Count("The rising row") != 0)
            return {id, "a row beyond the level's steps was asked for", outcome.Moves};
        if (!Done) return {id, "no end within the move limit", outcome.Moves};
        outcome.Result = *Done ? "won" : "lost";
        return outcome;
    }

    void TearDownLevel() {
        if (Lights) Lights->Destruct();
        if (Mode) Mode->Destruct();
        RunFrames(2);
        Lights = nullptr;
        Mode = nullptr;
        Board = nullptr;
    }

    int32_t Steps = 0;
    std::optional<bool> Done;
};

TEST_P(LevelSoak, EveryLevelPlaysToAWinOrALossWithTheBoardWholeAfterEveryMove) {
    const int32_t first = GetParam().First;
    SeededRandom random(Seed + first);
    // The board's own draws (where an earned special item goes, the throws) follow the seed too;
    // only the kind drawn from the pool follows the clock, as it does in play.
    Engine::Random::SeedForTests(static_cast<uint32_t>(Seed + first));
    std::string report;
    int won = 0, lost = 0;
    for (int32_t id = first; id < first + LevelsPerShard; ++id) {
        Testing::LogCapture log;
        const Outcome outcome = Play(id, random, log);
        EXPECT_TRUE(outcome.Result == "won" || outcome.Result == "lost")
            << "level " << id << ": " << outcome.Result;
        won += outcome.Result == "won";
        lost += outcome.Result == "lost";
        report += Engine::Format("{0}:{1}/{2} ", id, outcome.Result.substr(0, 4), outcome.Moves);
        TearDownLevel();
    }
    std::printf("[ soak ] %s bot, levels %d-%d: %d won, %d lost; level:result/moves %s\n",
                GetParam().Player == Bot::Random ? "random" : "matching", first, first + LevelsPerShard - 1,
                won, lost, report.c_str());
}

// The random bot is the soak proper; the one that takes a matching drop when it sees one reaches
// the wins, and the special items set off at a level's end, as well.
INSTANTIATE_TEST_SUITE_P(Levels, LevelSoak,
                         ::testing::Values(Shard{1, Bot::Random}, Shard{26, Bot::Random},
                                           Shard{51, Bot::Random}, Shard{76, Bot::Random},
                                           Shard{1, Bot::Matching}, Shard{26, Bot::Matching},
                                           Shard{51, Bot::Matching}, Shard{76, Bot::Matching}),
                         [](const auto& info) {
                             return std::string(info.param.Player == Bot::Random ? "Random" : "Matching") +
                                    "From" + std::to_string(info.param.First);
                         });

} // namespace
} // namespace PlayTesting
