#pragma once
// The one way screens ask for ads: rewarded videos, interstitials (let through or completed at
// once by the end-of-level rules) and the rules run after a won level.
#include "framework/advertisement/InterstitialRequest.h"
#include "framework/advertisement/RewardRequest.h"

#include <cstdint>

namespace Vesk::Quillo {

class ILevelPopupRules {
public:
    virtual ~ILevelPopupRules() = default;

    virtual void ShowRewardedVideo(Advertisement::RewardRequestPtr reward) = 0;
    virtual void ShowInterstitial(Advertisement::InterstitialRequestPtr request) = 0;
    // After a won level's progress has filled: the rules for the level the player's record is on.
    virtual void LevelCompleted() = 0;
    // The same for levelId, the level that was won, as the caller read it when the level ended:
    // by the time the rules run, the player may have moved the record on to the next level.
    virtual void LevelCompleted(int32_t levelId) = 0;
};

} // namespace Vesk::Quillo
