/*
 * Names the outcomes of a level and pairs each with its text; a new value needs its own row in
 * Table and a larger array size.
 */
#pragma once
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>

namespace Vesk::Quillo {

enum class LevelStatus : int32_t { None = 0, Succeed = 1, Failed = 2 };

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::LevelStatus> {
    using T = Vesk::Quillo::LevelStatus;
    static constexpr std::string_view Name = "LevelStatus";
    static constexpr std::array<Engine::EnumEntry<T>, 3> Table{{
        {T::None, "None"},
        {T::Succeed, "Succeed"},
        {T::Failed, "Failed"},
    }};
};
