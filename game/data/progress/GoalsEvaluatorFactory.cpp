/*
 * Hands the evaluator the definition's own shared goal objects, not copies.
 */
#include "game/data/progress/GoalsEvaluatorFactory.h"

#include "game/data/progress/PlayerData.h"
#include "game/data/goals/StepEndedGoal.h"

namespace Vesk::Quillo {

GoalsEvaluator GoalsEvaluatorFactory::Create() {
    // Needs a current level with its data present, as the pointer is dereferenced unchecked.
    return Create(*PlayerData::Level().Data());
}

GoalsEvaluator GoalsEvaluatorFactory::Create(LevelData& definition) {
    GoalsEvaluator evaluator;
    // Added before the loop, so the evaluator receives it too.
    if (!definition.FindStepGoal()) definition.Goals.push_back(std::make_shared<StepEndedGoal>());
    for (const auto& goal : definition.Goals)
        if (goal) evaluator.Add(goal);
    return evaluator;
}

} // namespace Vesk::Quillo
