#pragma once
// The record of a wood cell of two layers. It reports Wooden, so it reads back as a WoodenItemData with
// Health 2.
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class WoodenItemDatax2
    : public ItemDataKind<WoodenItemDatax2, ItemData, ItemType::Woodenx2, ItemType::Wooden> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WoodenItemDatax2")
};

} // namespace Vesk::Quillo
