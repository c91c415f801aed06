#pragma once
// Which icon an alert toast shows next to its message.
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vesk {

enum class AlertType : int32_t { Warning = 0, Error = 1, Info = 2, Success = 3 };

} // namespace Vesk

template <> struct Engine::EnumInfo<Vesk::AlertType> {
    static constexpr std::string_view Name = "AlertType";
    static constexpr std::array<Engine::EnumEntry<Vesk::AlertType>, 4> Table{{
        {Vesk::AlertType::Warning, "Warning"},
        {Vesk::AlertType::Error, "Error"},
        {Vesk::AlertType::Info, "Info"},
        {Vesk::AlertType::Success, "Success"},
    }};
};
