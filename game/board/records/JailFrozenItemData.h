#pragma once
// The record of a frozen jail tile: Health 2, door closed unless it says otherwise.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class JailFrozenItemData
    : public ItemDataKind<JailFrozenItemData, LockedItemData<SpriteItemData>, ItemType::JailFrozen> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.JailFrozenItemData")
};

} // namespace Vesk::Quillo
