#pragma once
// The record of a dynamite. Unlike the other special items' records it derives from ItemData directly.
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class DynamiteItemData : public ItemDataKind<DynamiteItemData, ItemData, ItemType::Dynamite> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.DynamiteItemData")
};

} // namespace Vesk::Quillo
