/*
 * Leaves the draw, the unlocking and the saving to ChooseImageManager and turns its answer into a
 * number: the set's Index, or -1 for null.
 */
#include "game/data/rewards/AssetLevelCompletedReward.h"

#include "engine/core/Log.h"
#include "game/data/pictures/ChooseImageManager.h"

namespace Vesk::Quillo {

int32_t AssetLevelCompletedReward::Receive() {
    const ChooseImageManager::DataPtr set = ChooseImageManager::UnlockRandomRewarded();
    if (set) return set->Index;
    Engine::Log::Warning("A picture-set reward found no set left to win; nothing was granted.");
    return NoSetLeft;
}

} // namespace Vesk::Quillo
