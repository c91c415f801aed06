// Planning the generated levels 1 to 10,000 as the game builds them: the definition from the ID,
// the shape's bottom segments and the planner (and, in the second case, the picture pool and every
// step's records with their cells and IDs).
#include "engine/core/Log.h"
#include "framework/EnumExtension.h"
#include "framework/GridAttribute.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/planner/CreatorRule.h"
#include "game/board/planner/RandomLevel.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/GameConfiguration.h"
#include "tests/game/board/TenRateRows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Vesk::Quillo;

namespace {

constexpr int32_t LevelCount = 10000;
// Used only by the case with records, as the last argument of GetSources; the plain planning case
// draws no pictures.
constexpr int32_t PictureCount = 12;

using TestRows::UseTenRateRows;

// What a CreatorRule is built from. The seed is not stored here: callers take it from Level.
struct PlannedLevel {
    LevelData Level;
    std::vector<std::vector<Vesk::Coord>> Bottom;
    int32_t Steps = 0;
};

// Gathers the planner's input for one level ID. The first two benchmarks call it inside the timed
// loop, so its cost is part of their figures; BM_PlanLongLevel calls it once beforehand and times
// the planner alone.
PlannedLevel Prepare(int32_t id) {
    PlannedLevel planned{RandomLevel::GetWithoutAsset(id), {}, 0};
    // The grid is sized from the attribute attached to the shape's enum value, so a shape used by
    // a generated level has to carry a GridAttribute.
    const auto* shape = Vesk::EnumExtension::GetCustomAttribute<Vesk::GridAttribute>(planned.Level.GridType);
    ModifiedGrid grid(shape->Column(), shape->Row(), 1, Engine::Vector2(0, 0));
    grid.Initialize(planned.Level.GridType);
    planned.Bottom = grid.GetBottomCoords();
    // The first goal has to be a StepEndedGoal: the cast gives null for another kind, and the
    // result is dereferenced at once.
    planned.Steps = std::dynamic_pointer_cast<StepEndedGoal>(planned.Level.Goals.front())->NumberOfSteps;
    return planned;
}

// One iteration plans all 10,000 levels, so the reported time is for the whole batch: 500 ms would
// mean 50 microseconds a level.
void BM_Plan10000Levels(benchmark::State& state) {
    UseTenRateRows();
    for (auto _ : state)
        for (int32_t id = 1; id <= LevelCount; ++id) {
            PlannedLevel planned = Prepare(id);
            CreatorRule rule(planned.Level.Difficulty, planned.Steps, planned.Bottom, planned.Level.Seed());
            benchmark::DoNotOptimize(rule.Datas().data());
        }
    // Benchmarks share one process, so the configuration is reset here rather than left to the
    // next one.
    GameConfiguration::ResetForTests();
}
BENCHMARK(BM_Plan10000Levels)->Unit(benchmark::kMillisecond);

void BM_Plan10000LevelsWithRecords(benchmark::State& state) {
    UseTenRateRows();
    for (auto _ : state)
        for (int32_t id = 1; id <= LevelCount; ++id) {
            PlannedLevel planned = Prepare(id);
            // Read once so that the rule and the picture sources work from the same seed.
            const int32_t seed = planned.Level.Seed();
            CreatorRule rule(planned.Level.Difficulty, planned.Steps, planned.Bottom, seed);
            const DataSource sources =
                CreatorFactory::GetSources(planned.Level.ImageDensity, seed, PictureCount);
            auto rows = CreatorFactory::GetNextDatas(rule, sources, planned.Steps, planned.Bottom,
                                                     planned.Level.UpdatedNextDatas);
            benchmark::DoNotOptimize(rows.data());
        }
    GameConfiguration::ResetForTests();
}
BENCHMARK(BM_Plan10000LevelsWithRecords)->Unit(benchmark::kMillisecond);

// One level of many steps, as a level file or a stored record may ask for.
void BM_PlanLongLevel(benchmark::State& state) {
    UseTenRateRows();
    // Only the step count varies between the runs. Shape, difficulty and seed stay those of level
    // 501, and the level's own Steps value is not used.
    PlannedLevel planned = Prepare(501);
    const auto steps = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        CreatorRule rule(planned.Level.Difficulty, steps, planned.Bottom, planned.Level.Seed());
        benchmark::DoNotOptimize(rule.Datas().data());
    }
    GameConfiguration::ResetForTests();
}
BENCHMARK(BM_PlanLongLevel)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
