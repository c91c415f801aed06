#pragma once
// The record of a jail tile, its door closed unless it says otherwise.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class JailItemData : public ItemDataKind<JailItemData, LockedItemData<SpriteItemData>, ItemType::Jail> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.JailItemData")
};

} // namespace Vesk::Quillo
