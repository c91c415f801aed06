#pragma once
// What the board container tells about one of its tiles: the cell of the tile's world position.
#include "framework/Coord.h"

namespace Vesk::Quillo {

struct CreatorItemEventArgs {
    Coord XY;
};

} // namespace Vesk::Quillo
