#pragma once
// The record of an empty cell of a wide block.
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class WideEmptyItemData : public ItemDataKind<WideEmptyItemData, ItemData, ItemType::WideEmpty> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WideEmptyItemData")
};

} // namespace Vesk::Quillo
