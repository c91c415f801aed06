/*
 * Defines the interstitial outcomes and the table that pairs each value with its text name.
 */
#pragma once
// How an interstitial ended. Any of them completes the request.
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vesk::Advertisement {

enum class InterstitialResult : int32_t { Closed = 0, ShowFailed = 1, LoadFailed = 2 };

} // namespace Vesk::Advertisement

template <> struct Engine::EnumInfo<Vesk::Advertisement::InterstitialResult> {
    using E = Vesk::Advertisement::InterstitialResult;
    static constexpr std::string_view Name = "InterstitialResult";
    // The array size is fixed at 3, so a new outcome needs both an entry here and a larger size.
    static constexpr std::array<Engine::EnumEntry<E>, 3> Table{{
        {E::Closed, "Closed"},
        {E::ShowFailed, "ShowFailed"},
        {E::LoadFailed, "LoadFailed"},
    }};
};
