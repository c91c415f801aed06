#pragma once
// The board's background: a translucent checkerboard behind the playable cells only, so the
// shape of the board reads even where no tile stands. Its cell objects are its children.
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"
#include "game/board/layout/ModifiedGrid.h"

#include <optional>

namespace Vesk::Quillo {

class GridLayout : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.GridLayout")

    // White at these alphas, alternating like a chessboard (column + row even, odd).
    static constexpr float EvenAlpha = 0.2f;
    static constexpr float OddAlpha = 0.4f;

    // Keeps the grid and puts a "Cell" at the world position of every cell that holds 1, row by
    // row from the top, each row from the left.
    void Initialize(const ModifiedGrid& grid);

    // The grid it was built from; null before Initialize.
    const ModifiedGrid* Grid() const { return _grid ? &*_grid : nullptr; }

private:
    std::optional<ModifiedGrid> _grid;
};

} // namespace Vesk::Quillo
