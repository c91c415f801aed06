#pragma once
// What a finished step tells the board's items: the step count, already raised.
#include <cstdint>

namespace Vesk::Quillo {

struct StepCompletedEventArgs {
    int32_t Step = 0;
};

} // namespace Vesk::Quillo
