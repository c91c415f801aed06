#pragma once
// The end-of-level reward table, loaded on first use from the data folder by its asset name and
// kept until the world is reset. Rows that could never pay (a Mod below 1, a kind that is None or
// names no kind) are logged and left out; a missing or unreadable asset is logged as an error and
// gives an empty table.
#include "game/data/rewards/EndOfLevelRewardsData.h"

#include <memory>
#include <string_view>

namespace Vesk::Quillo {

class EndOfLevelRewards {
public:
    static constexpr std::string_view AssetName = "EndOfLevelRewardsData";

    static const EndOfLevelRewardsData& Instance();

    // Gives the level record this table for the levels whose definition lists no rewards. The
    // game calls it once at start.
    static void Install();

    // Tests: use this table (null forgets it, so the next use loads the file again).
    static void SetInstanceForTests(std::unique_ptr<EndOfLevelRewardsData> data);
};

} // namespace Vesk::Quillo
