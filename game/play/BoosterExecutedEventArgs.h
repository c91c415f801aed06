#pragma once
// One booster attempt: the booster's class, the stock after the attempt, and whether it ran.
#include <cstdint>
#include <typeindex>
#include <typeinfo>

namespace Vesk::Quillo {

struct BoosterExecutedEventArgs {
    std::type_index Type = typeid(void);
    int32_t Count = 0;
    bool IsExecuted = false;
};

} // namespace Vesk::Quillo
