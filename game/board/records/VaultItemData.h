#pragma once
// The record of a vault tile, its door closed unless it says otherwise.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class VaultItemData : public ItemDataKind<VaultItemData, LockedItemData<SpriteItemData>, ItemType::Vault> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VaultItemData")
};

} // namespace Vesk::Quillo
