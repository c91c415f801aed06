#pragma once
// The routines the game waits with most. Each returns a routine for the caller to start on any host.
#include "engine/core/Routine.h"

#include <functional>

namespace Vesk::Utilities {

class CoroutineUtil {
public:
    // Waits time seconds of game time (at least until the next frame), then calls back once.
    static Engine::Routine WaitAndDo(float time, std::function<void()> callback);
    // Asks condition once per frame from the next frame on; calls back once when it holds.
    static Engine::Routine WaitUntil(std::function<bool()> condition, std::function<void()> callback);
    // Waits frame by frame until delay seconds of real time have passed, paused game time or not;
    // a delay of 0 or less ends at once.
    static Engine::Routine WaitForRealTime(float delay);
};

} // namespace Vesk::Utilities
