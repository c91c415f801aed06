#pragma once
// After a won level: the VIP offer the first time this level ID is won, whoever the player is. On
// later wins of that ID only players the offer has nothing for (admin mode, already VIP, or VIP
// switched off in the configuration) get the interstitial gate; anyone else gets nothing.
#include "game/hud/rules/ILevelEndedPopupRule.h"

namespace Vesk::Quillo {

class VIPPopupRule : public ILevelEndedPopupRule {
public:
    void Execute(const std::any& data, int32_t levelId) override;
};

} // namespace Vesk::Quillo
