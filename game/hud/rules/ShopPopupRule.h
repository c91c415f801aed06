#pragma once
// After a won level: the shop, once per level ID, opened on its first section unless it offers
// the bundles (they head the list). When the configuration has no in-app booster system the rule
// is only the interstitial gate.
#include "game/hud/rules/ILevelEndedPopupRule.h"

namespace Vesk::Quillo {

class ShopPopupRule : public ILevelEndedPopupRule {
public:
    void Execute(const std::any& data, int32_t levelId) override;
};

} // namespace Vesk::Quillo
