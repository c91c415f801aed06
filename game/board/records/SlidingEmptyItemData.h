#pragma once
// The record of an empty sliding-block cell (IsOn false).
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class SlidingEmptyItemData
    : public ItemDataKind<SlidingEmptyItemData, SlidingItemDataOf<SpriteItemData, false>,
                          ItemType::SlidingEmpty> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SlidingEmptyItemData")
};

} // namespace Vesk::Quillo
