#pragma once
// How a rewarded video ended. Only Rewarded pays; every other outcome runs the request's Failed.
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vesk::Advertisement {

enum class RewardedResult : int32_t { Closed = 0, Rewarded = 1, ShowFailed = 2, LoadFailed = 3 };

} // namespace Vesk::Advertisement

template <> struct Engine::EnumInfo<Vesk::Advertisement::RewardedResult> {
    using E = Vesk::Advertisement::RewardedResult;
    static constexpr std::string_view Name = "RewardedResult";
    static constexpr std::array<Engine::EnumEntry<E>, 4> Table{{
        {E::Closed, "Closed"},
        {E::Rewarded, "Rewarded"},
        {E::ShowFailed, "ShowFailed"},
        {E::LoadFailed, "LoadFailed"},
    }};
};
