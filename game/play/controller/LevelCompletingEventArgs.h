#pragma once
// The level is decided; the board still plays its ending.
#include <cstdint>

namespace Vesk::Quillo {

struct LevelCompletingEventArgs {
    bool IsSucceed = false;
    int32_t StepsLeft = 0;
};

} // namespace Vesk::Quillo
