#pragma once
// The game's unseeded random numbers (delays, effect jitter). Seeded from the device at start;
// a test seeds it to get the same numbers every run. Choices that must repeat from a level's
// seed use their own seeded generator, never this one.
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

class Random {
public:
    // min <= n < maxExclusive; min itself when the range is empty.
    static int Range(int min, int maxExclusive);
    // Between min and maxInclusive, both included.
    static float Range(float min, float maxInclusive);
    // 0 to 1, both included.
    static float Value01();
    // A point spread evenly over the disc of radius 1.
    static Vector2 InsideUnitCircle();

    static void SeedForTests(std::uint32_t seed);
};

} // namespace Engine
