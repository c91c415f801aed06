#pragma once
// The record base of the rockets and the rainbow; it adds nothing.
#include "game/board/records/ItemData.h"

namespace Vesk::Quillo {

class BoosterItemData : public ItemData {
protected:
    BoosterItemData() = default;
};

} // namespace Vesk::Quillo
