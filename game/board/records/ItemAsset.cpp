/*
 * Default construction draws a fresh index from RandomNegativeInt each time.
 */
#include "game/board/records/ItemAsset.h"

#include "game/board/records/RandomNegativeInt.h"

namespace Vesk::Quillo {

ItemAsset::ItemAsset() : SpriteIndex(RandomNegativeInt::Get()) {}

} // namespace Vesk::Quillo
