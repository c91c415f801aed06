#pragma once
// The record of a stone cell.
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class StoneItemData : public ItemDataKind<StoneItemData, ItemData, ItemType::Stone> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.StoneItemData")
};

} // namespace Vesk::Quillo
