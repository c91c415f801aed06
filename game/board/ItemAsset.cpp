/*
 * A default-built asset takes its SpriteIndex from a RandomNegativeInt::Get call.
 */
#include "game/board/ItemAsset.h"

#include "game/board/RandomNegativeInt.h"

namespace Vesk::Quillo {

ItemAsset::ItemAsset() : SpriteIndex(RandomNegativeInt::Get()) {}

} // namespace Vesk::Quillo
