#pragma once
// The record of an empty frozen sliding-block cell (IsOn false, Health 2).
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class SlidingEmptyFrozenItemData
    : public ItemDataKind<SlidingEmptyFrozenItemData, SlidingItemDataOf<SpriteItemData, false>,
                          ItemType::SlidingEmptyFrozen> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SlidingEmptyFrozenItemData")
};

} // namespace Vesk::Quillo
