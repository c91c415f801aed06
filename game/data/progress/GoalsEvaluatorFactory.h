#pragma once
// Builds the evaluator of the current level's goals, adding a step goal of 10 steps to the
// definition itself when it has none.
#include "game/data/goals/GoalsEvaluator.h"
#include "game/data/progress/LevelData.h"

namespace Vesk::Quillo {

class GoalsEvaluatorFactory {
public:
    static GoalsEvaluator Create();
    static GoalsEvaluator Create(LevelData& definition);
};

} // namespace Vesk::Quillo
