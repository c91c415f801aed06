#pragma once
// What the game mode tells the level controller when a level has ended.
#include <cstdint>

namespace Vesk::Quillo {

struct GameCompletedEventArgs {
    bool Succeed = false;
    int32_t MatchCount = 0; // match passes that found a group since the level began
    int32_t TileLeft = 0;   // board tiles left, special items not counted
    int32_t StepsLeft = 0;
};

} // namespace Vesk::Quillo
