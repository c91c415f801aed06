#pragma once
// Makes the board background of a level on its own scene object.
#include "game/board/layout/GridLayout.h"
#include "game/board/layout/ModifiedGrid.h"

#include <string_view>

namespace Vesk::Quillo {

class GameMode;
class WarningGridLayout;

class GridLayoutFactory {
public:
    static constexpr std::string_view GridLayoutName = "GridLayout";

    // A new root object named "GridLayout" carrying a GridLayout initialised with the grid.
    static GridLayout* Create(const ModifiedGrid& grid);

    static constexpr std::string_view WarningGridLayoutName = "WarningGridLayout";
    // A new root object named "WarningGridLayout" carrying the warning lights of the grid, following
    // the game mode. The lights and the game mode belong to the play room, which defines this.
    static WarningGridLayout* CreateWarning(const ModifiedGrid& grid, GameMode* gameMode);
};

} // namespace Vesk::Quillo
