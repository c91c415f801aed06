#pragma once
// What an owner of the board margins (the level controller; the level editor, whose margins are
// zero) shows to the drawings made while designing.
#include "game/board/layout/Padding.h"

namespace Vesk::Quillo {

class IPaddingVisualization {
public:
    virtual ~IPaddingVisualization() = default;
    virtual const Quillo::Padding& Padding() const = 0;
};

} // namespace Vesk::Quillo
