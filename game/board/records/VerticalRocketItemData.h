#pragma once
// The record of a vertical rocket.
#include "game/board/records/BoosterItemData.h"
#include "game/board/records/ItemDataKind.h"

namespace Vesk::Quillo {

class VerticalRocketItemData
    : public ItemDataKind<VerticalRocketItemData, BoosterItemData, ItemType::VerticalRocket> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VerticalRocketItemData")
};

} // namespace Vesk::Quillo
