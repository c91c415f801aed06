#pragma once
// The shuffle family of plain and frozen picture tiles.
#include "game/board/kinds/IShuffleItem.h"

namespace Vesk::Quillo {

class IDefaultShuffleItem : public virtual IShuffleItem {};

} // namespace Vesk::Quillo
