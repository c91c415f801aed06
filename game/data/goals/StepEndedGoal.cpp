/*
 * Reads the step afresh on each call, so no count is stored.
 */
#include "game/data/goals/StepEndedGoal.h"

namespace Vesk::Quillo {

int32_t StepEndedGoal::Step() const {
    const IGoalGameMode* gameMode = GameMode();
    return gameMode ? gameMode->Step() : 0;
}

} // namespace Vesk::Quillo
