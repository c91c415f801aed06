/*
 * Raises the key count by one unless it has reached MaxKeyCount, and returns 1 in both cases.
 */
#include "game/data/rewards/KeyLevelCompletedReward.h"

#include "game/data/progress/PlayerData.h"

namespace Vesk::Quillo {

int32_t KeyLevelCompletedReward::Receive() {
    GamePrefsData& game = PlayerData::GameData();
    if (game.KeyCount() < GamePrefsData::MaxKeyCount) game.SetKeyCount(game.KeyCount() + 1);
    return 1;
}

} // namespace Vesk::Quillo
