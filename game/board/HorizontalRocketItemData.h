#pragma once
// The record of a horizontal rocket.
#include "game/board/BoosterItemData.h"
#include "game/board/ItemDataKind.h"

namespace Vesk::Quillo {

class HorizontalRocketItemData
    : public ItemDataKind<HorizontalRocketItemData, BoosterItemData, ItemType::HorizontalRocket> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HorizontalRocketItemData")
};

} // namespace Vesk::Quillo
