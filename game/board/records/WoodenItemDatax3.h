#pragma once
// The record of a wood cell of three layers. It reports Wooden, so it reads back as a WoodenItemData with
// Health 3.
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class WoodenItemDatax3
    : public ItemDataKind<WoodenItemDatax3, ItemData, ItemType::Woodenx3, ItemType::Wooden> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WoodenItemDatax3")
};

} // namespace Vesk::Quillo
