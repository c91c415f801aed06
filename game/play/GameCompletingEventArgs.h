#pragma once
// What the game mode tells its listeners when a level starts to end (before the 1 s pause).
#include <cstdint>

namespace Vesk::Quillo {

struct GameCompletingEventArgs {
    bool Succeed = false;
    int32_t StepsLeft = 0;
};

} // namespace Vesk::Quillo
