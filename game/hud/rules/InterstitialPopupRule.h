#pragma once
// The one gate every interstitial passes: shown only to a player who sees ads (admin mode off, not
// VIP, no remove-ads) and only when one is loaded; the ad manager then applies its pacing. A
// request kept back has its completion run at once, so the caller carries on as after an ad.
#include "game/hud/rules/ILevelEndedPopupRule.h"

#include <string_view>

namespace Vesk::Quillo {

class InterstitialPopupRule : public ILevelEndedPopupRule {
public:
    // The occasion named by an interstitial that ends a level without a request of its own.
    static constexpr std::string_view LevelCompleteTag = "int_level_complete_ad";

    // data: an InterstitialRequestPtr, or anything else for a new level-complete request with no
    // completion. The level ID plays no part here.
    void Execute(const std::any& data, int32_t levelId) override;
};

} // namespace Vesk::Quillo
