#pragma once
// After a won level: the rate dialog, once per level ID and only while the app is not rated; the
// interstitial gate otherwise.
#include "game/hud/rules/ILevelEndedPopupRule.h"

namespace Vesk::Quillo {

class RatePopupRule : public ILevelEndedPopupRule {
public:
    void Execute(const std::any& data, int32_t levelId) override;
};

} // namespace Vesk::Quillo
