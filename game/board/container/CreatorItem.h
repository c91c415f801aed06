#pragma once
// Added to every tile the board container makes: the cell where the container last placed it.
// A preview tile keeps (0, 0) until the first rise after its creation, then the row below the
// board it stands in.
#include "framework/BaseBehaviour.h"
#include "framework/Coord.h"

namespace Vesk::Quillo {

class CreatorItem : public BaseBehaviour {
public:
    Vesk::Coord Coord = Vesk::Coord(0, 0);
};

} // namespace Vesk::Quillo
