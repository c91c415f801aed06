#pragma once
// The seeded generator behind every repeatable choice of the game: the rising rows, the generated
// levels, the picture-set draw and the seeded shuffle. A stored level keeps only its seed, so the
// sequence must come out identical on every device and build: this is Knuth's subtractive generator
// in one fixed variant, and every 32-bit sum, difference and wrap in it is part of the contract.
//
// It sits below the framework's shuffle, which needs it, but keeps the game's namespace because the
// board and the level code are its callers by name.
#include <array>
#include <cstdint>

namespace Vesk::Quillo {

class SeededRandom {
public:
    // Seeded from the clock: for draws that need not repeat (jelly, specials, boosters, balloons).
    SeededRandom();
    // Seeds s and -s give one sequence.
    explicit SeededRandom(int32_t seed);

    // minValue <= result < maxValue; exactly minValue when both are equal (a sample is still used).
    // Throws std::out_of_range when minValue is above maxValue.
    int32_t Next(int32_t minValue, int32_t maxValue);

private:
    int32_t InternalSample();
    double SampleForLargeRange();

    std::array<int32_t, 56> _seedArray{}; // entries 1 to 55 are used; 0 is never read
    int32_t _next = 0;
    int32_t _nextPlus = 21;
};

} // namespace Vesk::Quillo
