#pragma once
// One treasure key, added to the game record (which saves itself).
#include "game/data/rewards/BaseLevelCompletedReward.h"

namespace Vesk::Quillo {

class KeyLevelCompletedReward : public BaseLevelCompletedReward {
public:
    // 1. A count already at the game record's bound stays there, so it is never read back as
    // a count out of range.
    int32_t Receive() override;
};

} // namespace Vesk::Quillo
