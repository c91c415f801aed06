/*
 * Judges a candidate from its planned rows alone, so Wins and Tries stay 0. Planning problems
 * reject it at once; otherwise one pass over the lowest rows looks for a gap and counts pictures,
 * and both tests must pass.
 */
#include "tools/levels/StaticSeedJudge.h"

#include "engine/core/Format.h"
#include "game/board/records/SpriteItemData.h"

#include <algorithm>
#include <map>

namespace Vesk::Quillo::Levels {

int32_t StaticSeedJudge::FirstBoardRows(const LevelData& level) {
    // Raising 0 or less to 1 also keeps the cast to size_t in Judge from wrapping.
    return std::max(level.MandatoryHeight, 1);
}

SeedTrial StaticSeedJudge::Judge(const LevelData& level, const LevelRows& rows) {
    SeedTrial trial;
    if (!rows.Problems.empty()) {
        trial.Note = rows.Problems.front();
        return trial;
    }
    // With a mandatory height of 3 and 8 rows, first is 3 and reach is 4: the gap must lie in
    // steps 0 to 2, while pictures count in steps 0 to 3.
    const size_t first = std::min(rows.Rows.size(), static_cast<size_t>(FirstBoardRows(level)));
    // The first step brings the next row in, so a match may wait for it.
    const size_t reach = std::min(rows.Rows.size(), first + 1);
    bool gap = false;
    std::map<int32_t, int32_t> pictures;
    for (size_t step = 0; step < reach; ++step)
        for (const std::vector<BlockData>& segment : rows.Rows[step])
            for (const BlockData& block : segment) {
                if (block.empty() && step < first) gap = true;
                // Counted per record, so a block of two records with one picture adds two.
                for (const auto& record : block) {
                    const auto* picture = dynamic_cast<const SpriteItemData*>(record.get());
                    if (picture && picture->Asset && picture->Asset->SpriteIndex >= 0)
                        ++pictures[picture->Asset->SpriteIndex];
                }
            }
    const bool threeAlike =
        std::any_of(pictures.begin(), pictures.end(), [](const auto& entry) { return entry.second >= 3; });
    if (!gap)
        trial.Note = Engine::Format("The first {0} rows have no gap to slide into.", first);
    else if (!threeAlike)
        trial.Note = Engine::Format("The first {0} rows hold no picture three times.", reach);
    trial.Playable = gap && threeAlike;
    return trial;
}

} // namespace Vesk::Quillo::Levels
