/*
 * Makes integers, floats and disc points from one Mersenne Twister shared by the whole process.
 * Draws go through Next, which holds the lock for a single 32-bit number, so a call that needs
 * several may interleave with other threads. The generator seeds itself on first use, and
 * SeedForTests then replaces its state under the same lock.
 */
#include "engine/system/Random.h"

#include <chrono>
#include <mutex>
#include <random>

namespace Engine {

namespace {

struct Generator {
    std::mutex Lock;
    std::mt19937 Engine;

    Generator() {
        std::random_device device;
        auto clock = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        std::seed_seq seeds{device(), device(), device(), clock};
        Engine.seed(seeds);
    }
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

std::uint32_t Next() {
    Generator& generator = Shared();
    std::lock_guard lock(generator.Lock);
    return generator.Engine();
}

} // namespace

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Reject the top sliver of draws so every value of the range is equally likely.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    constexpr std::uint64_t draws = std::uint64_t(1) << 32;
    // For a span of 10, 2^32 % 10 is 6, so limit is 4294967290 and the top six draws are redrawn.
    std::uint64_t limit = draws - draws % span;
    std::uint64_t draw;
    do
        draw = Next();
    while (draw >= limit);
    // The sum is made in 64 bits because a span can be wider than an int, as from INT_MIN to
    // INT_MAX.
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Value01() {
    return static_cast<float>(Next() / 4294967295.0);
}

float Random::Range(float min, float maxInclusive) {
    // The largest draw divides to exactly 1, which is what makes maxInclusive reachable.
    return static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * (Next() / 4294967295.0));
}

Vector2 Random::InsideUnitCircle() {
    // Points in the corners of the square are thrown away; about 79% (pi / 4) are kept. The number
    // of draws used therefore varies from call to call.
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

void Random::SeedForTests(std::uint32_t seed) {
    Generator& generator = Shared();
    std::lock_guard lock(generator.Lock);
    generator.Engine.seed(seed);
}

} // namespace Engine
