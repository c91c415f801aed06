#include "game/board/planner/RandomLevel.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/EnumExtension.h"
#include "framework/GridAttribute.h"
#include "framework/utilities/SeededRandom.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/LevelManager.h"
#include "game/data/goals/StepEndedGoal.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Vesk::Quillo {

namespace {

constexpr std::string_view TooFewRatesText = "Generated level {0}: the configuration has {1} difficulty rate "
                                             "rows, at least {2} are needed; difficulty {2} "
                                             "(the first row) is used.";

std::vector<GridType> Candidates() {
    std::vector<GridType> candidates;
    for (const auto& entry : Engine::EnumInfo<GridType>::Table) {
        const auto& excluded = RandomLevel::ExcludedGridTypes;
        if (std::find(excluded.begin(), excluded.end(), entry.Value) == excluded.end())
            candidates.push_back(entry.Value);
    }
    std::sort(candidates.begin(), candidates.end());
    return candidates;
}

// Every draw takes the first sample of the level's own sequence.
int32_t FirstDraw(int32_t id, int32_t minValue, int32_t maxValue) {
    SeededRandom random(id);
    return random.Next(minValue, maxValue);
}

} // namespace

LevelData RandomLevel::GetWithoutAsset(int32_t id) {
    LevelData level;
    level.ID = id;

    static const std::vector<GridType> candidates = Candidates();
    level.GridType =
        candidates[static_cast<size_t>(FirstDraw(id, 0, static_cast<int32_t>(candidates.size())))];

    const GridAttribute* shape = EnumExtension::GetCustomAttribute<GridAttribute>(level.GridType);
    auto goal = std::make_shared<StepEndedGoal>();
    goal->NumberOfSteps = shape ? StepsPerRow * shape->Row() : StepsWithoutShape;
    level.Goals.push_back(goal);

    const auto& rates = GameConfiguration::Instance().DifficultyRateOfLevel();
    const int32_t rateRows = rates ? static_cast<int32_t>(rates->size()) : 0;
    if (rateRows < MinDifficulty) {
        // The draw would fail for every generated level; the rate look-up maps the minimum to the
        // first row, as the draw itself does with exactly the minimum number of rows.
        Engine::Log::Error(Engine::Format(TooFewRatesText, id, rateRows, MinDifficulty));
        level.Difficulty = MinDifficulty;
    } else {
        level.Difficulty = FirstDraw(id, MinDifficulty, rateRows);
    }

    level.ImageDensity = FirstDraw(id, MinImageDensity, MaxImageDensity);
    return level;
}

LevelData RandomLevel::Get(int32_t id) {
    // The picture set is drawn first, as the game always has: the draw records the set as shown.
    const ChooseImageManager::DataPtr asset = ChooseImageManager::GetRandomImageData(id);
    LevelData level = GetWithoutAsset(id);
    if (asset) level.AssetIndex = asset->Index;
    return level;
}

void RandomLevel::Install() {
    LevelManager::SetRandomLevel([](int32_t id) { return std::make_unique<LevelData>(Get(id)); });
}

} // namespace Vesk::Quillo
