#pragma once
// What an owner of the laid-out board grid (the level controller, the level editor) shows to the
// drawings made while designing.
#include "game/board/layout/ModifiedGrid.h"

namespace Vesk::Quillo {

class IGridVisualization {
public:
    virtual ~IGridVisualization() = default;
    // The laid-out grid; null while there is none.
    virtual const ModifiedGrid* Grid() const = 0;
};

} // namespace Vesk::Quillo
