#pragma once
// What a banner reports: it is on screen, or the player tapped it.
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vesk::Advertisement {

enum class BannerResult : int32_t { Loaded = 0, Clicked = 1 };

} // namespace Vesk::Advertisement

template <> struct Engine::EnumInfo<Vesk::Advertisement::BannerResult> {
    using E = Vesk::Advertisement::BannerResult;
    static constexpr std::string_view Name = "BannerResult";
    static constexpr std::array<Engine::EnumEntry<E>, 2> Table{{
        {E::Loaded, "Loaded"},
        {E::Clicked, "Clicked"},
    }};
};
