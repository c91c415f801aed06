// A bot plays levels 1 to 100 with random legal drops from a fixed seed until each is won or lost,
// and after every settled move checks that the board is whole: each live tile in exactly the cell
// it is keyed in, no destroyed tile kept as live, blocks together, and the step count and the
// preview queue in line with the step goal. Every move must settle within a bound of simulated time.
#include "engine/core/GameObject.h"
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

class LevelSoak : public PlayFixture, public ::testing::WithParamInterface<int32_t> {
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

    Outcome Play(int32_t id, SeededRandom& random, Testing::LogCapture& log) {
        Outcome outcome{id, "", 0};
        Build(id);
        if (!Settle(MoveBound)) return {id, "the first fill did not settle", 0};
        while (!Done && outcome.Moves < MaxMoves) {
            const auto moves = DraggableMoves();
            if (moves.empty()) return {id, "no drop left on " + Picture(), outcome.Moves};
            const auto& move = moves[static_cast<size_t>(random.Next(0, static_cast<int32_t>(moves.size())))];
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
    const int32_t first = GetParam();
    SeededRandom random(Seed + first);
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
    std::printf("[ soak ] levels %d-%d: %d won, %d lost; level:result/moves %s\n", first,
                first + LevelsPerShard - 1, won, lost, report.c_str());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSoak, ::testing::Values(1, 26, 51, 76),
                         [](const auto& info) { return "From" + std::to_string(info.param); });

} // namespace
} // namespace PlayTesting
