#pragma once
// Survive a number of rises: met once the game mode's step count reaches NumberOfSteps.
#include "game/data/goals/Goal.h"

#include <cstdint>

namespace Vesk::Quillo {

class StepEndedGoal : public Goal {
public:
    static constexpr int32_t DefaultNumberOfSteps = 10;

    int32_t NumberOfSteps = DefaultNumberOfSteps;

    // The watched game mode's step; 0 without one.
    int32_t Step() const;

    template <class V> void Fields(V& v) {
        v("NumberOfSteps", NumberOfSteps);
        Goal::Fields(v);
    }

protected:
    bool OnExecute() override { return Step() >= NumberOfSteps; }
};

} // namespace Vesk::Quillo
