/*
 * Turns lattice points into repeatable pseudo-random numbers, blends them into smooth noise and
 * sums that at several scales.
 */
#include "tools/art/Noise.h"

#include <cmath>
#include <cstdint>

namespace Vesk::Quillo::Art {

float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, so negative coordinates work too.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return (h & 0xFFFFFF) / 16777216.f;
}

float ValueNoise(float x, float y, float cell, int periodX, int seed) {
    float fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    // The second modulo handles negatives: with period 4, -1 becomes 3.
    auto wrap = [periodX](int v) { return periodX > 0 ? ((v % periodX) + periodX) % periodX : v; };
    float a = Hash(wrap(ix), iy, seed), b = Hash(wrap(ix + 1), iy, seed);
    float c = Hash(wrap(ix), iy + 1, seed), d = Hash(wrap(ix + 1), iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float LayeredNoise(float x, float y, float cell, int periodX, int seed, int octaves) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, cell, periodX, seed + i * 101) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        cell *= 0.5f;
        // Doubling the period as the cell halves keeps the repeat width in pixels. Octaves must be
        // at least 1, as the sum is divided by its weight.
        periodX *= 2;
    }
    return sum / weight;
}

} // namespace Vesk::Quillo::Art
