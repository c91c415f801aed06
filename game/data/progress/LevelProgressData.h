#pragma once
// The level's progress bar: the step goal's number of steps and the steps made.
#include <cstdint>

namespace Vesk::Quillo {

struct LevelProgressData {
    int32_t Max = 0;
    int32_t Current = 0;
    template <class V> void Fields(V& v) {
        v("Max", Max);
        v("Current", Current);
    }
};

} // namespace Vesk::Quillo
