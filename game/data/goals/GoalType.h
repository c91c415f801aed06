#pragma once
// The kinds of goal, each naming its class; a goal list's "Type" numbers come from here.
#include "engine/core/EnumTable.h"
#include "framework/serialization/CustomTypeAttribute.h"
#include "game/data/goals/Goal.h"
#include "game/data/goals/StepEndedGoal.h"

#include <array>
#include <cstdint>

namespace Vesk::Quillo {

enum class GoalType : int32_t {
    StepEndedGoal = 0,
};

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::GoalType> {
    using T = Vesk::Quillo::GoalType;
    static constexpr std::string_view Name = "GoalType";
    static inline const std::array<
        Engine::EnumEntry<T, Vesk::Quillo::CustomTypeAttribute<Vesk::Quillo::Goal>>, 1>
        Table{{
            {T::StepEndedGoal, "StepEndedGoal",
             Vesk::Quillo::CustomType<Vesk::Quillo::StepEndedGoal, Vesk::Quillo::Goal>()},
        }};
};
