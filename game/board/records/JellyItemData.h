#pragma once
// The record of a jelly.
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class JellyItemData : public ItemDataKind<JellyItemData, ItemData, ItemType::Jelly> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.JellyItemData")
};

} // namespace Vesk::Quillo
