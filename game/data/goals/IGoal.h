#pragma once
#include "game/data/goals/IGoalGameMode.h"

namespace Vesk::Quillo {

class IGoal {
public:
    virtual ~IGoal() = default;
    virtual bool IsCompleted() const = 0;
    // Whether the goal is met now; once met it stays met.
    virtual bool Execute() = 0;
    virtual void Initialize(IGoalGameMode* gameMode) = 0;
};

} // namespace Vesk::Quillo
