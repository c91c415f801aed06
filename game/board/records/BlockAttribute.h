/*
 * Holds a block's cells in a fixed array with a count, so that the BlockType table can build them
 * at compile time.
 */
#pragma once
// The cells of a block kind, left to right, as item kinds.
#include "game/board/records/ItemType.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Vesk::Quillo {

class BlockAttribute {
public:
    static constexpr size_t MaxCells = 4;

    template <class... Rest>
    constexpr BlockAttribute(ItemType first, Rest... rest)
        : _itemTypes{first, rest...}, _count(1 + sizeof...(rest)) {
        static_assert(sizeof...(rest) < MaxCells, "a block has at most four cells");
    }

    constexpr std::span<const ItemType> ItemTypes() const {
        return {_itemTypes.data(), static_cast<size_t>(_count)};
    }
    constexpr int32_t Count() const { return _count; }

private:
    // Slots past _count are value-initialised filler, so read the cells through ItemTypes, which
    // stops at _count.
    std::array<ItemType, MaxCells> _itemTypes{};
    int32_t _count;
};

} // namespace Vesk::Quillo
