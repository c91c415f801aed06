/*
 * Plans a level's rows without a scene and checks that they fit its board. Plan takes the bottom
 * segments from the board, draws the picture pool, runs the planner, then measures each row
 * against those segments. Logged warnings, a caught exception and failed checks end up in one
 * Problems list, in the order they arise, so a caller can treat an empty list as a sound plan.
 */
#include "tools/levels/LevelRows.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/EnumExtension.h"
#include "framework/GridAttribute.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/planner/CreatorRule.h"
#include "game/data/goals/StepEndedGoal.h"

#include <exception>

namespace Vesk::Quillo::Levels {

namespace {

// Collects what is logged at warning level or above while alive.
class ProblemLog {
public:
    // The hook holds a reference to the caller's list, so that list must outlive this object.
    explicit ProblemLog(std::vector<std::string>& problems)
        : _token(Engine::Log::AddHook([&problems](Engine::LogLevel level, const std::string& message) {
              if (level >= Engine::LogLevel::Warning) problems.push_back(message);
          })) {}
    ~ProblemLog() { Engine::Log::RemoveHook(_token); }
    // A copy would hold the same token and remove the hook a second time.
    ProblemLog(const ProblemLog&) = delete;
    ProblemLog& operator=(const ProblemLog&) = delete;

private:
    int _token;
};

} // namespace

int32_t LevelRows::StepsOf(const LevelData& level) {
    const auto goal = level.FindStepGoal();
    return goal ? goal->NumberOfSteps : -1;
}

ModifiedGrid LevelRows::BoardOf(GridType type) {
    const GridAttribute* shape = EnumExtension::GetCustomAttribute<GridAttribute>(type);
    if (!shape)
        throw std::invalid_argument(Engine::Format("Shape {0} has no cells.", static_cast<int32_t>(type)));
    ModifiedGrid board(shape->Column(), shape->Row(), 1, Engine::Vector2(0, 0));
    board.Initialize(type);
    return board;
}

LevelRows LevelRows::Plan(const LevelData& level, int32_t pictureCount) {
    LevelRows plan;
    // This runs before the try block, so a shape without cells throws out of Plan instead of
    // becoming a problem.
    plan.Board = BoardOf(level.GridType);
    plan.Segments = plan.Board.GetBottomCoords();
    const int32_t steps = StepsOf(level);
    // Declared after plan, so it is destroyed first and the hook never sees a dead list.
    ProblemLog log(plan.Problems);
    try {
        plan.Sources = CreatorFactory::GetSources(level.ImageDensity, level.Seed(), pictureCount, {});
        CreatorRule rule(level.Difficulty, steps, plan.Segments, level.Seed());
        plan.Rows =
            CreatorFactory::GetNextDatas(rule, plan.Sources, steps, plan.Segments, level.UpdatedNextDatas);
    } catch (const std::exception& failure) {
        // Rows stays empty after a throw, and the checks below still run on whatever was filled.
        plan.Problems.push_back(failure.what());
    }
    if (level.ImageDensity > 0 && static_cast<int32_t>(plan.Sources.Assets.size()) != level.ImageDensity)
        plan.Problems.push_back(Engine::Format("The picture pool holds {0} pictures, not {1}.",
                                               plan.Sources.Assets.size(), level.ImageDensity));
    for (size_t step = 0; step < plan.Rows.size(); ++step) {
        const Creator::NextRow& row = plan.Rows[step];
        if (row.size() != plan.Segments.size()) {
            plan.Problems.push_back(Engine::Format("Step {0} has {1} segments, the board {2}.", step,
                                                   row.size(), plan.Segments.size()));
            // Without this, the cell check could index past the end of Segments.
            continue;
        }
        for (size_t c = 0; c < row.size(); ++c) {
            size_t cells = 0;
            // An empty block is a gap of one cell: five gaps and a block of one record make 6
            // cells.
            for (const BlockData& block : row[c])
                cells += block.empty() ? 1 : block.size();
            if (cells != plan.Segments[c].size())
                plan.Problems.push_back(
                    Engine::Format("Step {0}, segment {1}: {2} cells for a segment of {3}.", step, c, cells,
                                   plan.Segments[c].size()));
        }
    }
    return plan;
}

} // namespace Vesk::Quillo::Levels
