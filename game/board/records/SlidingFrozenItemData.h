#pragma once
// The record of a frozen sliding-block cell (Health 2); the picture cell unless IsOn says otherwise.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class SlidingFrozenItemData
    : public ItemDataKind<SlidingFrozenItemData, SlidingItemDataOf<SpriteItemData, true>,
                          ItemType::SlidingFrozen> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SlidingFrozenItemData")
};

} // namespace Vesk::Quillo
