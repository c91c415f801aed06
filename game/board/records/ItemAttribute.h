#pragma once
// What an item kind stands for: its item class (which is also the name of its template), its
// record class, the defaults its record starts with and the contracts its item class implements.
#include "game/board/records/ItemMarker.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vesk::Quillo {

struct ItemRecordDefaults {
    int32_t Health = 1;
    std::optional<bool> Locked; // jail and vault records
    std::optional<bool> IsOn;   // sliding records

    constexpr ItemRecordDefaults(int32_t health = 1, std::optional<bool> locked = std::nullopt,
                                 std::optional<bool> isOn = std::nullopt)
        : Health(health), Locked(locked), IsOn(isOn) {}
};

struct ItemAttribute {
    std::string_view ItemType; // the item class
    std::string_view DataType; // the record class
    int32_t Count = 1;         // 1 on every kind; nothing reads it
    ItemRecordDefaults Defaults{};
    ItemMarker Markers = ItemMarker::None;
};

} // namespace Vesk::Quillo
