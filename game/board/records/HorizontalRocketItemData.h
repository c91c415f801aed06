#pragma once
// The record of a horizontal rocket.
#include "game/board/records/BoosterItemData.h"
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class HorizontalRocketItemData
    : public ItemDataKind<HorizontalRocketItemData, BoosterItemData, ItemType::HorizontalRocket> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HorizontalRocketItemData")
};

} // namespace Vesk::Quillo
