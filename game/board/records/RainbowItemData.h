#pragma once
// The record of a rainbow.
#include "game/board/records/BoosterItemData.h"
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class RainbowItemData : public ItemDataKind<RainbowItemData, BoosterItemData, ItemType::Rainbow> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.RainbowItemData")
};

} // namespace Vesk::Quillo
