#pragma once
// The record of a wood cell of one layer (or more: its Health is its layers).
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class WoodenItemData : public ItemDataKind<WoodenItemData, ItemData, ItemType::Wooden> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WoodenItemData")
};

} // namespace Vesk::Quillo
