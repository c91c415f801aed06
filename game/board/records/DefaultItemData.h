#pragma once
// The record of a plain picture tile.
#include "game/board/records/ItemDataKind.h"
#include "game/board/records/SpriteItemData.h"

namespace Vesk::Quillo {

class DefaultItemData : public ItemDataKind<DefaultItemData, SpriteItemData, ItemType::Default> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.DefaultItemData")
};

} // namespace Vesk::Quillo
