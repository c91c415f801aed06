#pragma once
// The shuffle family of the cells of sliding blocks.
#include "game/board/IShuffleItem.h"

namespace Vesk::Quillo {

class ISlidingShuffleItem : public virtual IShuffleItem {};

} // namespace Vesk::Quillo
