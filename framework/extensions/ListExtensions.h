#pragma once
// The seeded in-place shuffle the row planner builds on. Stored levels are reproduced only with
// this exact sequence of draws, so the loop below must not change: each position from the last
// down to the second swaps with one drawn from the positions before it, never with itself. The
// result is always one cycle through all elements, and n elements cost n - 1 draws with the upper
// bounds n - 1, n - 2, ..., 1.
#include "framework/utilities/SeededRandom.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Vesk::Extensions {

class ListExtensions {
public:
    static constexpr int32_t ClockSeed = -1;

    // Any list with size(), operator[] and value_type; seed -1 draws from a clock-seeded generator.
    // Every call uses a fresh generator, so no shuffle depends on the draws of another.
    template <class List> static void Shuffle(List& list, int32_t seed) {
        Quillo::SeededRandom random = seed == ClockSeed ? Quillo::SeededRandom() : Quillo::SeededRandom(seed);
        const size_t count = list.size();
        if (count > static_cast<size_t>(INT32_MAX)) throw std::length_error("List too long to shuffle.");
        int32_t n = static_cast<int32_t>(count);
        while (n > 1) {
            --n;
            const int32_t j = random.Next(0, n);
            typename List::value_type atJ = std::move(list[static_cast<size_t>(j)]);
            typename List::value_type atN = std::move(list[static_cast<size_t>(n)]);
            list[static_cast<size_t>(j)] = std::move(atN);
            list[static_cast<size_t>(n)] = std::move(atJ);
        }
    }
};

} // namespace Vesk::Extensions
