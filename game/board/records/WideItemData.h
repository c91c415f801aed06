#pragma once
// The record of the picture cell of a wide block.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class WideItemData : public ItemDataKind<WideItemData, SpriteItemData, ItemType::Wide> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WideItemData")
};

} // namespace Vesk::Quillo
