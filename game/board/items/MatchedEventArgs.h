#pragma once
// What a match pass tells the board's items: where the tiles that died in it stood, in the world.
#include "engine/core/Math.h"

#include <vector>

namespace Vesk::Quillo {

struct MatchedEventArgs {
    std::vector<Engine::Vector3> Positions;
};

} // namespace Vesk::Quillo
