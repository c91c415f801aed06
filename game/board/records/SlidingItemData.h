#pragma once
// The record of a sliding-block cell; the block's picture cell unless IsOn says otherwise.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class SlidingItemData
    : public ItemDataKind<SlidingItemData, SlidingItemDataOf<SpriteItemData, true>, ItemType::Sliding> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SlidingItemData")
};

} // namespace Vesk::Quillo
