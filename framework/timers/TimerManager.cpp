#include "framework/timers/TimerManager.h"

#include "engine/core/World.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Vesk {

namespace {

struct ListChange {
    bool Add;
    std::shared_ptr<TimerManager::Timer> Target;
};

struct TimerState {
    // Made when the first timer starts; until then Update has nothing to do.
    std::optional<std::vector<std::shared_ptr<TimerManager::Timer>>> Timers;
    std::vector<ListChange> Pending;
    bool Paused = false;
};

TimerState& State() {
    static TimerState state;
    static const bool resetHooked = [] {
        Engine::World::AddResetHook([] { State() = TimerState(); });
        return true;
    }();
    (void)resetHooked;
    return state;
}

void Queue(const std::weak_ptr<TimerManager::Timer>& timer, bool add) {
    auto target = timer.lock();
    if (!target) return;
    TimerState& state = State();
    if (add && !state.Timers) state.Timers.emplace();
    state.Pending.push_back({add, std::move(target)});
}

void ApplyPending(TimerState& state) {
    std::vector<ListChange> changes;
    changes.swap(state.Pending);
    auto& timers = *state.Timers;
    for (ListChange& change : changes) {
        auto found = std::find(timers.begin(), timers.end(), change.Target);
        if (change.Add && found == timers.end())
            timers.push_back(std::move(change.Target));
        else if (!change.Add && found != timers.end())
            timers.erase(found);
    }
}

} // namespace

std::shared_ptr<ITimer> TimerManager::CreateTimer() {
    return CreateTimer(0);
}

std::shared_ptr<ITimer> TimerManager::CreateTimer(float interval) {
    auto timer = std::make_shared<Timer>(interval);
    // Weak captures: the handlers live inside the timer and must not keep it alive.
    std::weak_ptr<Timer> weak = timer;
    timer->Started.Add([weak](ITimer&) { Queue(weak, true); });
    timer->Stopped.Add([weak](ITimer&) { Queue(weak, false); });
    timer->Elapsed.Add([weak](ITimer&) { Queue(weak, false); });
    return timer;
}

void TimerManager::Update(float deltaTime) {
    TimerState& state = State();
    if (!state.Timers || state.Paused) return;
    // A copy keeps every timer of this pass alive even if its owner lets go of it in a handler.
    std::vector<std::shared_ptr<Timer>> pass = *state.Timers;
    for (const auto& timer : pass)
        timer->Advance(deltaTime);
    ApplyPending(state);
}

bool TimerManager::Paused() {
    return State().Paused;
}

void TimerManager::SetPaused(bool paused) {
    State().Paused = paused;
}

size_t TimerManager::TimerCount() {
    const TimerState& state = State();
    return state.Timers ? state.Timers->size() : 0;
}

size_t TimerManager::PendingChangeCount() {
    return State().Pending.size();
}

void TimerManager::Timer::Start() {
    _deltaTime = 0;
    _time = 0;
    OnStarted();
    _isRunning = true;
}

void TimerManager::Timer::Stop() {
    OnStopped();
    _isRunning = false;
}

void TimerManager::Timer::Pause() {
    _isRunning = false;
    OnPaused();
}

void TimerManager::Timer::Resume() {
    _isRunning = true;
    Resumed.Raise(*this);
}

void TimerManager::Timer::Advance(float deltaTime) {
    if (!_isRunning) return;
    _deltaTime = deltaTime;
    _time += deltaTime;
    if (_time >= _interval) _time = _interval;
    if (_time == _interval) {
        _isRunning = false;
        Elapsed.Raise(*this);
    } else {
        Updated.Raise(*this);
    }
}

} // namespace Vesk
