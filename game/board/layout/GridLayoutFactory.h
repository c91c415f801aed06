#pragma once
// Makes the board background of a level on its own scene object.
#include "game/board/layout/GridLayout.h"
#include "game/board/layout/ModifiedGrid.h"

#include <string_view>

namespace Vesk::Quillo {

class GridLayoutFactory {
public:
    static constexpr std::string_view GridLayoutName = "GridLayout";

    // A new root object named "GridLayout" carrying a GridLayout initialised with the grid.
    static GridLayout* Create(const ModifiedGrid& grid);
};

} // namespace Vesk::Quillo
