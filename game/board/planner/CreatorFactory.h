#pragma once
// Builds the board container of the current level: the picture pool, the planned rows of every
// step with their cells and IDs, the designer's replacement rows and the tile tint.
#include "game/board/container/Creator.h"
#include "game/board/planner/CreatorRule.h"
#include "game/board/planner/DataSource.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/data/progress/LevelData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class CreatorFactory {
public:
    static constexpr std::string_view ObjectName = "Creator";
    static constexpr std::string_view TileMaterialName = "TileMaterial";

    // The container of the current level record's definition, on a new object named "Creator".
    // numberOfSteps -1 (a level without a step goal) plans no rows.
    static Creator* Create(const ModifiedGrid& grid, int32_t numberOfSteps);

    // The picture pool of a set of count pictures: imageDensity distinct indexes drawn with
    // seeds imageDensity + seed + i, or, for imageDensity -1, the current set's shown pictures.
    static DataSource GetSources(int32_t imageDensity, int32_t seed, int32_t count);
    // The same with the shown pictures given (the current set is not consulted).
    static DataSource GetSources(int32_t imageDensity, int32_t seed, int32_t count,
                                 std::span<const int32_t> shownIndexes);

    // Every step's row, cells and IDs set from each segment's first column, with the authored rows
    // (by step) put in place of their generated rows.
    static std::vector<Creator::NextRow> GetNextDatas(CreatorRule& rule, const DataSource& sources,
                                                      int32_t numberOfSteps,
                                                      const std::vector<std::vector<Coord>>& coords,
                                                      const std::optional<UpdatedRows>& updatedNextDatas);

    // Reads one row in its stored form (per segment an array of blocks, a block an array of
    // records or null for a gap). Throws Engine::JsonReadError (or the record reader's error) on a
    // malformed row.
    static Creator::NextRow ReadRow(const std::vector<Engine::Json>& row);
    // The stored form of one row, as the level files keep it.
    static std::vector<Engine::Json> WriteRow(const Creator::NextRow& row);

    // Tints the shared tile material with the level record's TileColor when it parses.
    static void SetTileMaterialColor();
};

} // namespace Vesk::Quillo
