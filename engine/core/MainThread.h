#pragma once
// Work posted to the main loop. The queue is drained once per frame, before the per-frame hooks;
// work posted while draining waits for the next frame, and nothing runs inside Post itself.
// Post may be called from any thread.
#include <functional>

namespace Engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    static size_t PendingCount();
    static void Drain(); // called by the world
    static void Clear(); // tests only
};

} // namespace Engine
