#pragma once
// One of the popups that may follow a won level (the rate dialog, the VIP offer, the shop, an
// interstitial). Rules are plain objects made from their LevelPopupRuleType member and run once.
#include <any>
#include <cstdint>

namespace Vesk::Quillo {

class ILevelEndedPopupRule {
public:
    virtual ~ILevelEndedPopupRule() = default;

    // data: what the caller hands on (an interstitial request, or nothing). levelId: the level the
    // completion belongs to, taken by the caller when that level ended; the player's level record
    // may already have moved on to the next one by the time a rule runs.
    virtual void Execute(const std::any& data, int32_t levelId) = 0;
};

} // namespace Vesk::Quillo
