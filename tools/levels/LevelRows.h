#pragma once
// A level's rising rows as the game will build them, planned outside any scene: the shape's
// bottom segments, the picture pool of a set of the given size, the planner over the configured
// difficulty row, and the level's authored rows put in place. Whatever the planner or the pool
// report while doing so (a row it cannot fill, a pool smaller than the density) is kept as a
// problem of the plan.
#include "game/board/container/Creator.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/planner/DataSource.h"
#include "game/data/progress/LevelData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vesk::Quillo::Levels {

struct LevelRows {
    // The board of the shape, without preview rows.
    ModifiedGrid Board{1, 1, 0, Engine::Vector2(0, 0)};
    std::vector<std::vector<Coord>> Segments;
    DataSource Sources;
    // One row per step of the level's step goal.
    std::vector<Creator::NextRow> Rows;
    std::vector<std::string> Problems;

    // Every picture set of the game holds this many pictures.
    static constexpr int32_t PicturesPerSet = 36;

    // The level's step goal's number of steps, or -1 without one (no rows then, as in the game).
    static int32_t StepsOf(const LevelData& level);
    static ModifiedGrid BoardOf(GridType type);
    static LevelRows Plan(const LevelData& level, int32_t pictureCount = PicturesPerSet);
};

} // namespace Vesk::Quillo::Levels
