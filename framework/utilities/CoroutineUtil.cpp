#include "framework/utilities/CoroutineUtil.h"

#include "engine/core/Time.h"

namespace Vesk::Utilities {

Engine::Routine CoroutineUtil::WaitAndDo(float time, std::function<void()> callback) {
    co_yield Engine::Wait::Seconds(time);
    if (callback) callback();
}

Engine::Routine CoroutineUtil::WaitUntil(std::function<bool()> condition, std::function<void()> callback) {
    co_yield Engine::Wait::Until(std::move(condition));
    if (callback) callback();
}

Engine::Routine CoroutineUtil::WaitForRealTime(float delay) {
    // Real time is a sum of frame deltas; the same tolerance as the engine's own waits keeps a
    // sum that lands a hair short of the delay from costing an extra frame.
    constexpr double tolerance = 1e-9;
    const double start = Engine::Time::RealTimeDouble();
    while (Engine::Time::RealTimeDouble() + tolerance < start + delay)
        co_yield nullptr;
}

} // namespace Vesk::Utilities
