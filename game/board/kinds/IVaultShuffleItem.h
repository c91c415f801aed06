#pragma once
// The shuffle family of vault tiles.
#include "game/board/kinds/IShuffleItem.h"

namespace Vesk::Quillo {

class IVaultShuffleItem : public virtual IShuffleItem {};

} // namespace Vesk::Quillo
