#pragma once
// The scheduler's record of one running routine (internal to the engine).
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace Engine {

class Component;
enum class FramePhase;

class RoutineState {
public:
    Routine::Handle handle;
    Ref<Component> host;
    const Component* hostKey = nullptr;
    Wait wait;
    std::any current;
    int64_t yieldFrame = 0;
    int yieldPhase = 0;
    int64_t yieldFixedStep = 0;
    double deadline = 0;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    std::shared_ptr<RoutineState> child;             // a routine yielded as a step of this one
    std::vector<std::weak_ptr<RoutineState>> waiters; // routines waiting for this one to end

    ~RoutineState();
};

} // namespace Engine
