#pragma once
// The record of the frozen picture cell of a wide block: Health 2.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class WideFrozenItemData : public ItemDataKind<WideFrozenItemData, SpriteItemData, ItemType::WideFrozen> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WideFrozenItemData")
};

} // namespace Vesk::Quillo
