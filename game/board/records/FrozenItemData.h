#pragma once
// The record of a frozen picture tile: Health 2, the first hit breaks the ice.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class FrozenItemData : public ItemDataKind<FrozenItemData, SpriteItemData, ItemType::Frozen> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.FrozenItemData")
};

} // namespace Vesk::Quillo
