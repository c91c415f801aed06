#include "framework/utilities/SeededRandom.h"

#include <array>
#include <chrono>
#include <stdexcept>

namespace Vesk::Quillo {

namespace {

constexpr int32_t SeedBase = 161803398;
constexpr int32_t Modulus = 2147483647; // 2^31 - 1

// The generator was defined on wrapping 32-bit integers; doing the arithmetic on unsigned values and
// converting back gives the same bits without signed overflow.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// The table positions the seeding fills, worked out once: every level plans with thousands of
// fresh generators, so what making one costs counts.
constexpr std::array<int, 55> FillOrder = [] {
    std::array<int, 55> order{};
    for (int i = 1; i < 55; ++i)
        order[i] = (21 * i) % 55;
    return order;
}();

int32_t ClockSeed() {
    // Nanosecond ticks folded into 32 bits, so generators made one after another still differ.
    const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<int32_t>(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

} // namespace

SeededRandom::SeededRandom() : SeededRandom(ClockSeed()) {}

SeededRandom::SeededRandom(int32_t seed) {
    // |int.MinValue| does not exist in 32 bits; that seed stands in for the largest one.
    const int32_t subtraction = seed == INT32_MIN ? Modulus : (seed < 0 ? -seed : seed);
    int32_t mj = WrapSub(SeedBase, subtraction);
    _seedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = FillOrder[i];
        _seedArray[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, Modulus);
        mj = _seedArray[ii];
    }
    // Each pass takes, in order i = 1 to 55, T[i] -= T[1 + (i + 30) % 55]. That partner is i + 31
    // (not yet changed in this pass) for i up to 24 and i - 24 (already changed) after it, so the
    // pass falls into three runs, 1-24, 25-48 and 49-55, whose entries do not depend on one
    // another: the same values, computed a run at a time.
    auto mix = [this](int first, int last, int partnerOffset) {
        for (int i = first; i <= last; ++i) {
            const int32_t value = WrapSub(_seedArray[i], _seedArray[i + partnerOffset]);
            _seedArray[i] = value < 0 ? WrapAdd(value, Modulus) : value;
        }
    };
    for (int k = 1; k < 5; ++k) {
        mix(1, 24, 31);
        mix(25, 48, -24);
        mix(49, 55, -24);
    }
    _next = 0;
    _nextPlus = 21;
}

int32_t SeededRandom::InternalSample() {
    if (++_next >= 56) _next = 1;
    if (++_nextPlus >= 56) _nextPlus = 1;
    int32_t result = WrapSub(_seedArray[_next], _seedArray[_nextPlus]);
    if (result == Modulus) result = Modulus - 1;
    if (result < 0) result = WrapAdd(result, Modulus);
    _seedArray[_next] = result;
    return result;
}

double SeededRandom::SampleForLargeRange() {
    int32_t result = InternalSample();
    // Samples never exceed 2^31 - 2, so negating one cannot overflow.
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    d += Modulus - 1;
    d /= 2.0 * Modulus - 1;
    return d;
}

int32_t SeededRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw std::out_of_range("'minValue' cannot be greater than maxValue.");
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= Modulus) {
        // Multiplied by the reciprocal, not divided: the two can differ in the last bit, which can move
        // a draw across an integer.
        const double sample = InternalSample() * (1.0 / Modulus);
        return static_cast<int32_t>(static_cast<int64_t>(sample * static_cast<double>(range)) + minValue);
    }
    const double sample = SampleForLargeRange();
    return static_cast<int32_t>(static_cast<int64_t>(sample * static_cast<double>(range)) + minValue);
}

} // namespace Vesk::Quillo
