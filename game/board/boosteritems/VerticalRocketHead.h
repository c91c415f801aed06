#pragma once
// A rocket head that flies along its column.
#include "engine/core/TypeName.h"
#include "game/board/boosteritems/RocketHead.h"

namespace Vesk::Quillo {

class VerticalRocketHead : public RocketHead {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VerticalRocketHead")
    VerticalRocketHead() : RocketHead(Axis::Y) {}
};

} // namespace Vesk::Quillo
