#pragma once
// The record of a rainbow.
#include "game/board/BoosterItemData.h"
#include "game/board/ItemDataKind.h"

namespace Vesk::Quillo {

class RainbowItemData : public ItemDataKind<RainbowItemData, BoosterItemData, ItemType::Rainbow> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.RainbowItemData")
};

} // namespace Vesk::Quillo
