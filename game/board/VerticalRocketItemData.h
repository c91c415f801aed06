#pragma once
// The record of a vertical rocket.
#include "game/board/BoosterItemData.h"
#include "game/board/ItemDataKind.h"

namespace Vesk::Quillo {

class VerticalRocketItemData
    : public ItemDataKind<VerticalRocketItemData, BoosterItemData, ItemType::VerticalRocket> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VerticalRocketItemData")
};

} // namespace Vesk::Quillo
