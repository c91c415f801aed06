#pragma once
// The shuffle family of the cells of sliding blocks.
#include "game/board/kinds/IShuffleItem.h"

namespace Vesk::Quillo {

class ISlidingShuffleItem : public virtual IShuffleItem {};

} // namespace Vesk::Quillo
