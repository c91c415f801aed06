#pragma once
// A rocket head that flies along its row.
#include "engine/core/TypeName.h"
#include "game/board/boosteritems/RocketHead.h"

namespace Vesk::Quillo {

class HorizontalRocketHead : public RocketHead {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HorizontalRocketHead")
    HorizontalRocketHead() : RocketHead(Axis::X) {}
};

} // namespace Vesk::Quillo
