#pragma once
// The authored end-of-level reward table (data/EndOfLevelRewardsData.json), rows in authored
// order: {"Items":[{"RewardType":0,"Mod":1},...]}.
#include "engine/core/TypeName.h"
#include "game/data/rewards/EndOfLevelReward.h"

#include <vector>

namespace Vesk::Quillo {

class EndOfLevelRewardsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.EndOfLevelRewardsData")

    const std::vector<EndOfLevelReward>& Items() const { return _items; }
    std::vector<EndOfLevelReward>& Items() { return _items; }

    template <class V> void Fields(V& v) { v("Items", _items); }

private:
    std::vector<EndOfLevelReward> _items;
};

} // namespace Vesk::Quillo
