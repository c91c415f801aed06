#pragma once
// The one way screens ask for ads: rewarded videos, interstitials (let through or completed at
// once by the end-of-level rules) and the rules run after a won level.
#include "framework/advertisement/InterstitialRequest.h"
#include "framework/advertisement/RewardRequest.h"

namespace Vesk::Quillo {

class ILevelPopupRules {
public:
    virtual ~ILevelPopupRules() = default;

    virtual void ShowRewardedVideo(Advertisement::RewardRequestPtr reward) = 0;
    virtual void ShowInterstitial(Advertisement::InterstitialRequestPtr request) = 0;
    virtual void LevelCompleted() = 0;
};

} // namespace Vesk::Quillo
