#pragma once
// The judge that does not play: a candidate is playable when its rows were planned whole (no row
// the planner could not fill, a full picture pool) and its first board gives the player
// something to do: a gap to slide a block into, and some picture three times over to match, there
// or in the row the first step brings in.
#include "tools/levels/SeedJudge.h"

namespace Vesk::Quillo::Levels {

class StaticSeedJudge : public ISeedJudge {
public:
    static constexpr std::string_view MethodName = "static";

    std::string_view Method() const override { return MethodName; }
    SeedTrial Judge(const LevelData& level, const LevelRows& rows) override;

    // The rows standing on the board when play begins: the stack rises to the mandatory height,
    // and at least one row.
    static int32_t FirstBoardRows(const LevelData& level);
};

} // namespace Vesk::Quillo::Levels
