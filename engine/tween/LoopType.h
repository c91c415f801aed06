#pragma once
// How the passes of a looping tween follow each other.
#include "engine/core/EnumTable.h"

#include <array>
#include <string_view>

namespace Engine {

enum class LoopType {
    Restart,     // every pass runs from the start value to the end value
    Yoyo,        // passes go there and back: odd passes run from the end back to the start
    Incremental, // every pass adds the change once more (a move of 1 over 3 passes ends 3 away)
};

} // namespace Engine

template <> struct Engine::EnumInfo<Engine::LoopType> {
    static constexpr std::string_view Name = "LoopType";
    static constexpr std::array<Engine::EnumEntry<Engine::LoopType>, 3> Table{{
        {Engine::LoopType::Restart, "Restart"},
        {Engine::LoopType::Yoyo, "Yoyo"},
        {Engine::LoopType::Incremental, "Incremental"},
    }};
};
