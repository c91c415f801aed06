#pragma once
// What a finished level reports to the screens: its verdict, its counts, the share of the maximum
// score collected, the picture set and the rewards it earned, and its play time in whole seconds.
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/rewards/LevelRewardType.h"

#include <cstdint>
#include <map>

namespace Vesk::Quillo {

struct LevelCompletedEventArgs {
    bool IsSucceed = false;
    int32_t LevelID = 0;
    int32_t CollectItemCount = 0;
    int32_t MaxScore = 0;
    // The set this win unlocked; null on a loss or when none was due.
    ChooseImageManager::DataPtr EarnedImageSet;
    // What each kind of reward granted, summed over the listed rewards of that kind.
    std::map<LevelRewardType, int32_t> EarnedRewards;
    int32_t ElapsedTime = 0;
    int32_t MatchCount = 0;
    int32_t TileLeft = 0;
    int32_t StepsLeft = 0;
};

} // namespace Vesk::Quillo
