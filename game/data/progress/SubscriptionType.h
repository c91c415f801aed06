#pragma once
// The player's VIP plan; any plan but None makes the player VIP.
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>

namespace Vesk::Quillo {

enum class SubscriptionType : int32_t { None = 0, Weekly = 1, Monthly = 2 };

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::SubscriptionType> {
    using E = Vesk::Quillo::SubscriptionType;
    static constexpr std::string_view Name = "SubscriptionType";
    static constexpr std::array<Engine::EnumEntry<E>, 3> Table{{
        {E::None, "None"},
        {E::Weekly, "Weekly"},
        {E::Monthly, "Monthly"},
    }};
};
