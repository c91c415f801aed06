#pragma once
// A board shape laid on a grid: 1 in a playable cell, 0 in a hole. Answers which cells are
// playable, which bottom cells the new rows rise through, and which cells are warning cells.
#include "framework/Grid.h"
#include "framework/GridAttribute.h"
#include "game/board/layout/GridType.h"

#include <optional>
#include <span>
#include <vector>

namespace Vesk::Quillo {

class ModifiedGrid : public Grid<int32_t> {
public:
    ModifiedGrid(int32_t column, int32_t row, int32_t defaultValue, Engine::Vector2 origin,
                 float horizontalUnit = 1, float verticalUnit = 1);

    // Writes the shape's mask into the cells, element i into column i mod Column and row i div Column
    // of this grid (which the caller makes as wide as the shape); cells past the mask keep their value.
    // Throws std::out_of_range when the mask has more rows than the grid.
    void Initialize(GridType type);
    void Initialize(std::span<const int32_t> array);

    // The shape the grid was filled from, or null when it was not filled from one.
    const GridAttribute* Attribute() const { return _attribute ? &*_attribute : nullptr; }

    // Inside the grid and playable.
    bool IsValid(Coord coord) const override;

    // The bottom row split at its holes into runs of playable cells, left to right. Computed on the
    // first call and kept: the rising rows are planned per segment and must not shift mid-level.
    const std::vector<std::vector<Coord>>& GetBottomCoords();

    // Every playable cell whose upper neighbour is outside the grid or a hole (the top playable cell
    // of each column and each playable cell right below a hole), column by column from the left and
    // from the top within a column.
    std::vector<Coord> GetWarningCoords() const;

private:
    std::optional<GridAttribute> _attribute;
    std::optional<std::vector<std::vector<Coord>>> _bottomCoords;
};

} // namespace Vesk::Quillo
