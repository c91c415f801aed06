/*
 * Hands out negative numbers by counting down one shared static counter.
 */
#include "game/board/records/RandomNegativeInt.h"

namespace Vesk::Quillo {

namespace {
constexpr int32_t StartValue = -1;
}

int32_t RandomNegativeInt::_currentValue = StartValue;

int32_t RandomNegativeInt::Get() {
    // Decrements first, so the start value -1 is skipped.
    return --_currentValue;
}

void RandomNegativeInt::ResetForTests() {
    _currentValue = StartValue;
}

} // namespace Vesk::Quillo
