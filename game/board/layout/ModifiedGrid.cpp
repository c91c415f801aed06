/*
 * Writes a shape mask into grid cells and derives the bottom runs and the warning cells from it.
 * Both queries judge cells through IsValid, and GetBottomCoords keeps its first answer, which
 * Initialize does not clear, so the mask must be laid before the first call.
 */
#include "game/board/layout/ModifiedGrid.h"

#include "framework/EnumExtension.h"

#include <stdexcept>

namespace Vesk::Quillo {

ModifiedGrid::ModifiedGrid(int32_t column, int32_t row, int32_t defaultValue, Engine::Vector2 origin,
                           float horizontalUnit, float verticalUnit)
    : Grid<int32_t>(column, row, defaultValue, origin, horizontalUnit, verticalUnit) {}

void ModifiedGrid::Initialize(GridType type) {
    const GridAttribute* attribute = EnumExtension::GetCustomAttribute<GridAttribute>(type);
    if (!attribute) return;
    const std::vector<int32_t> cells = attribute->Array();
    Initialize(std::span<const int32_t>(cells));
    // Recorded only once the mask is written, so a throw keeps the previous attribute.
    _attribute = *attribute;
}

void ModifiedGrid::Initialize(std::span<const int32_t> array) {
    if (Column() <= 0) return;
    // Check before writing so that a mask too tall for the grid leaves the grid as it was.
    const size_t cells = static_cast<size_t>(Column()) * static_cast<size_t>(Row() > 0 ? Row() : 0);
    if (array.size() > cells) throw std::out_of_range("The mask has more cells than the grid.");
    for (size_t i = 0; i < array.size(); ++i) {
        // With 4 columns, element 6 lands in column 2, row 1.
        const auto index = static_cast<int32_t>(i);
        (*this)(index % Column(), index / Column()) = array[i];
    }
}

bool ModifiedGrid::IsValid(Coord coord) const {
    // The bounds test runs first, so GetValue is asked only about inside cells; values other than
    // 1 count as holes.
    return Grid<int32_t>::IsValid(coord) && GetValue(coord) == 1;
}

const std::vector<std::vector<Coord>>& ModifiedGrid::GetBottomCoords() {
    if (_bottomCoords) return *_bottomCoords;
    std::vector<std::vector<Coord>> segments;
    std::vector<Coord> run;
    const int32_t bottom = Row() - 1;
    for (int32_t x = 0; x < Column() && bottom >= 0; ++x) {
        const Coord cell(x, bottom);
        if (IsValid(cell)) {
            run.push_back(cell);
        } else if (!run.empty()) {
            segments.push_back(std::move(run));
            run.clear();
        }
    }
    // A run that reaches the right edge meets no hole to close it: five columns with a hole at 2
    // give 0-1 and 3-4.
    if (!run.empty()) segments.push_back(std::move(run));
    _bottomCoords = std::move(segments);
    return *_bottomCoords;
}

std::vector<Coord> ModifiedGrid::GetWarningCoords() const {
    std::vector<Coord> warnings;
    for (int32_t x = 0; x < Column(); ++x)
        for (int32_t y = 0; y < Row(); ++y)
            if (IsValid(Coord(x, y)) && !IsValid(Coord(x, y - 1))) warnings.emplace_back(x, y);
    return warnings;
}

} // namespace Vesk::Quillo
