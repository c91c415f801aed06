#pragma once
// The shuffle family of the picture cells of wide blocks.
#include "game/board/kinds/IShuffleItem.h"

namespace Vesk::Quillo {

class IWideShuffleItem : public virtual IShuffleItem {};

} // namespace Vesk::Quillo
