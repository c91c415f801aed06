/*
 * Turns an item kind into a new record of the class its attribute names. Create looks the kind up
 * in the enum table, then searches a constant table here for that class name and calls the maker
 * stored beside it. The two tables are joined only by the spelled name, so a new record class
 * needs an entry in both.
 */
#include "game/board/records/ItemData.h"

#include "game/board/records/DefaultItemData.h"
#include "game/board/records/DynamiteItemData.h"
#include "game/board/records/FrozenItemData.h"
#include "game/board/records/HorizontalRocketItemData.h"
#include "game/board/records/JailFrozenItemData.h"
#include "game/board/records/JailItemData.h"
#include "game/board/records/JellyItemData.h"
#include "game/board/records/RainbowItemData.h"
#include "game/board/records/SlidingEmptyFrozenItemData.h"
#include "game/board/records/SlidingEmptyItemData.h"
#include "game/board/records/SlidingFrozenItemData.h"
#include "game/board/records/SlidingItemData.h"
#include "game/board/records/StoneItemData.h"
#include "game/board/records/VaultFrozenItemData.h"
#include "game/board/records/VaultItemData.h"
#include "game/board/records/VerticalRocketItemData.h"
#include "game/board/records/WideEmptyItemData.h"
#include "game/board/records/WideFrozenItemData.h"
#include "game/board/records/WideItemData.h"
#include "game/board/records/WoodenItemData.h"
#include "game/board/records/WoodenItemDatax2.h"
#include "game/board/records/WoodenItemDatax3.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Vesk::Quillo {

namespace {

struct RecordMaker {
    std::string_view ClassName;
    // A plain function pointer: the lambda in Maker captures nothing, so it converts to one and
    // the whole table can be constexpr.
    std::shared_ptr<ItemData> (*Make)();
};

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
    // None is in the kind table but carries no attribute, so it ends here with null instead of an
    // exception.
    if (!attribute) return nullptr;
    // The whole name must match: Woodenx2 names "WoodenItemDatax2", so the search passes over
    // WoodenItemData and yields a record with Health 2.
    for (const RecordMaker& maker : RecordMakers)
        if (maker.ClassName == attribute->DataType) return maker.Make();
    // Reached only when the kind table names a class that has no maker above.
    throw std::logic_error(std::string(attribute->DataType) + " not found.");
}

} // namespace Vesk::Quillo
