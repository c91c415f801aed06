/*
 * Turns an item kind into a new, default-built record of the matching class. The kind's
 * ItemAttribute gives a class name, and a table built at compile time maps that name to a function
 * that makes the record. A new record class needs both its include and a table entry here.
 */
#include "game/board/ItemData.h"

#include "game/board/DefaultItemData.h"
#include "game/board/DynamiteItemData.h"
#include "game/board/FrozenItemData.h"
#include "game/board/HorizontalRocketItemData.h"
#include "game/board/JailFrozenItemData.h"
#include "game/board/JailItemData.h"
#include "game/board/JellyItemData.h"
#include "game/board/RainbowItemData.h"
#include "game/board/SlidingEmptyFrozenItemData.h"
#include "game/board/SlidingEmptyItemData.h"
#include "game/board/SlidingFrozenItemData.h"
#include "game/board/SlidingItemData.h"
#include "game/board/StoneItemData.h"
#include "game/board/VaultFrozenItemData.h"
#include "game/board/VaultItemData.h"
#include "game/board/VerticalRocketItemData.h"
#include "game/board/WideEmptyItemData.h"
#include "game/board/WideFrozenItemData.h"
#include "game/board/WideItemData.h"
#include "game/board/WoodenItemData.h"
#include "game/board/WoodenItemDatax2.h"
#include "game/board/WoodenItemDatax3.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Vesk::Quillo {

namespace {

// Pairs a class name with a plain function pointer, so the table needs no captured state. The name
// is only a view, so its text must outlive the table.
struct RecordMaker {
    std::string_view ClassName;
    std::shared_ptr<ItemData> (*Make)();
};

// The lambda captures nothing and therefore converts to the pointer type; it returns the base
// pointer explicitly so that the signatures match for every T.
template <class T> constexpr RecordMaker Maker() {
    return {T::ShortTypeName(), [] { return std::shared_ptr<ItemData>(std::make_shared<T>()); }};
}

// Every record class, found by the name the kind table gives.
constexpr std::array RecordMakers{
    Maker<DefaultItemData>(),
    Maker<HorizontalRocketItemData>(),
    Maker<VerticalRocketItemData>(),
    Maker<DynamiteItemData>(),
    Maker<WoodenItemData>(),
    Maker<WoodenItemDatax2>(),
    Maker<WoodenItemDatax3>(),
    Maker<FrozenItemData>(),
    Maker<StoneItemData>(),
    Maker<JailItemData>(),
    Maker<VaultItemData>(),
    Maker<RainbowItemData>(),
    Maker<WideItemData>(),
    Maker<WideFrozenItemData>(),
    Maker<WideEmptyItemData>(),
    Maker<SlidingItemData>(),
    Maker<SlidingFrozenItemData>(),
    Maker<SlidingEmptyItemData>(),
    Maker<SlidingEmptyFrozenItemData>(),
    Maker<VaultFrozenItemData>(),
    Maker<JailFrozenItemData>(),
    Maker<JellyItemData>(),
};

} // namespace

std::shared_ptr<ItemData> ItemData::Create(ItemType kind) {
    const ItemAttribute* attribute = EnumExtension::GetCustomAttribute<ItemAttribute>(kind);
    // A kind without the attribute is an ordinary null result, which callers have to check.
    if (!attribute) return nullptr;
    for (const RecordMaker& maker : RecordMakers)
        if (maker.ClassName == attribute->DataType) return maker.Make();
    // Reached when the attribute names a class that the table lacks; the names must match exactly,
    // case included.
    throw std::logic_error(std::string(attribute->DataType) + " not found.");
}

} // namespace Vesk::Quillo
