#pragma once
// Marks a tile the player may drag, and keeps, while a drag runs, the pointer's world position
// minus the tile's at the start of the drag.
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class DraggableItem : public BaseBehaviour {
public:
    float StartPositionX = 0;
    float StartPositionY = 0;
};

} // namespace Vesk::Quillo
