#pragma once
// The shuffle family of the cells of frozen sliding blocks.
#include "game/board/kinds/IShuffleItem.h"

namespace Vesk::Quillo {

class ISlidingFrozenShuffleItem : public virtual IShuffleItem {};

} // namespace Vesk::Quillo
