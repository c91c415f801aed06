#pragma once
// The record of a frozen vault tile: Health 2, door closed unless it says otherwise.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class VaultFrozenItemData
    : public ItemDataKind<VaultFrozenItemData, LockedItemData<SpriteItemData>, ItemType::VaultFrozen> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VaultFrozenItemData")
};

} // namespace Vesk::Quillo
