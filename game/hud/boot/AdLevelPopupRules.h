#pragma once
// The ad rules the game scene runs on until the end-of-level rules are in: every rewarded video
// and interstitial goes straight to the ad manager (an interstitial that cannot be shown completes
// at once, so the screen waiting on it goes on), and a won level asks for nothing more.
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"
#include "game/hud/states/ILevelPopupRules.h"

namespace Vesk::Quillo {

class AdLevelPopupRules : public BaseBehaviour, public ILevelPopupRules {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.AdLevelPopupRules")

    void ShowRewardedVideo(Advertisement::RewardRequestPtr reward) override;
    void ShowInterstitial(Advertisement::InterstitialRequestPtr request) override;
    void LevelCompleted() override {}
};

} // namespace Vesk::Quillo
