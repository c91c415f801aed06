#pragma once
// The row planner of one level. At construction it decides, for each bottom segment of the board,
// how many blocks of each kind the segment receives over the whole level (in proportion to the
// difficulty's rate list), spreads those blocks and the gaps over the steps, and fixes the order
// of the rows; every choice comes from seeds derived from the level, so a stored level always
// rises the same rows. Create then hands out one row of every segment per call.
#include "framework/Coord.h"
#include "framework/utilities/SeededRandom.h"
#include "game/board/planner/CreatorRuleData.h"
#include "game/board/planner/DataSource.h"
#include "game/board/records/BlockData.h"
#include "game/board/records/BlockType.h"

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class CreatorRule {
public:
    using PlannedRow = std::vector<CreatorRuleData>;
    using PlannedRows = std::deque<PlannedRow>; // handed out from the front

    // Takes Rate from the difficulty's configured rate list and plans at once. Throws
    // ConfigurationError when the configuration has no rate lists.
    CreatorRule(int32_t difficulty, int32_t numberOfSteps, std::vector<std::vector<Coord>> bottomCoords,
                int32_t seed);
    // The same planning over a rate list given directly (the level editor's previews, tests).
    CreatorRule(std::vector<BlockType> rate, int32_t difficulty, int32_t numberOfSteps,
                std::vector<std::vector<Coord>> bottomCoords, int32_t seed);

    std::vector<BlockType> Rate;
    int32_t Difficulty = 0;
    int32_t NumberOfSteps = 0;
    std::vector<std::vector<Coord>> BottomCoords;
    int32_t Seed = 0;

    // The most steps a level is planned for. Generated levels ask for at most 50 (five per row of
    // the tallest shape); a level file, stored record or editor asking for more is logged and
    // planned for this many, so outside data cannot make planning take minutes and gigabytes.
    static constexpr int32_t MaxNumberOfSteps = 1000;
    static constexpr std::string_view TooManyStepsText =
        "A level asks for {0} steps; it is planned for the most a level may have, {1}.";
    // numberOfSteps, or MaxNumberOfSteps (logged) when it asks for more.
    static int32_t BoundSteps(int32_t numberOfSteps);

    // A copy of the difficulty's configured rate list (row 0 for a difficulty outside the list).
    static std::vector<BlockType> GetRate(int32_t difficulty);
    // Cells a kind takes in a row: its cell count, 1 for None (a gap).
    static int32_t Width(BlockType type);

    // The next row: per segment, its blocks with their records and pictures, in standing order.
    // A segment whose rows are used up gives no blocks.
    std::vector<std::vector<BlockData>> Create(const DataSource& source);
    static BlockData GetBlockData(const DataSource& source, BlockType type, SeededRandom& generator);

    // The planned rows still to come, per segment, in rising order.
    const std::vector<PlannedRows>& Datas() const { return _datas; }

private:
    void Initialize();
    PlannedRows PlanSegment(int32_t length) const;

    std::vector<PlannedRows> _datas;
};

} // namespace Vesk::Quillo
