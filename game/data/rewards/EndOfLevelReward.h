#pragma once
// One row of the end-of-level reward table: every level whose ID is a multiple of Mod earns
// RewardType.
#include "game/data/rewards/LevelRewardType.h"

#include <cstdint>

namespace Vesk::Quillo {

struct EndOfLevelReward {
    LevelRewardType RewardType = LevelRewardType::None;
    int32_t Mod = 0;

    template <class V> void Fields(V& v) {
        v("RewardType", RewardType);
        v("Mod", Mod);
    }
};

} // namespace Vesk::Quillo
