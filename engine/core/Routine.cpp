/*
 * Defines the routine members kept out of the header, chiefly those that own or destroy coroutine
 * frames.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineState.h"

namespace Engine {

std::suspend_always Routine::promise_type::yield_value(Routine&& routine) {
    pending = Wait::NextFrame();
    value.reset();
    // Moving the routine into the promise keeps its frame alive after the yielded temporary is
    // gone.
    child = std::make_shared<Routine>(std::move(routine));
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this check, self-assignment would destroy the frame it is about to keep.
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

Routine EmptyRoutine() { co_return; }

bool RoutineHandle::IsRunning() const { return _state && !_state->done; }

const std::any& RoutineHandle::Current() const {
    // Lets a handle without state return a reference that stays valid.
    static const std::any empty;
    return _state ? _state->current : empty;
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

} // namespace Engine
