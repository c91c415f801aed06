#pragma once
// One picture set among those still locked as won by reward, drawn with the clock, unlocked and
// saved.
#include "game/data/rewards/BaseLevelCompletedReward.h"

namespace Vesk::Quillo {

class AssetLevelCompletedReward : public BaseLevelCompletedReward {
public:
    static constexpr int32_t NoSetLeft = -1;

    // The unlocked set's index. With no such set left it grants nothing, logs a warning and gives
    // NoSetLeft.
    int32_t Receive() override;
};

} // namespace Vesk::Quillo
