#pragma once
// The shuffle family of jail tiles.
#include "game/board/kinds/IShuffleItem.h"

namespace Vesk::Quillo {

class IJailShuffleItem : public virtual IShuffleItem {};

} // namespace Vesk::Quillo
