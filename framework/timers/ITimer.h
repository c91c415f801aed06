#pragma once
// An interval timer advanced by TimerManager once per frame. Each event passes the timer itself.
#include "engine/core/Event.h"

namespace Vesk {

class ITimer {
public:
    virtual ~ITimer() = default;

    Engine::Event<ITimer&> Elapsed;
    Engine::Event<ITimer&> Updated;
    Engine::Event<ITimer&> Started;
    Engine::Event<ITimer&> Paused;
    Engine::Event<ITimer&> Resumed;

    // Seconds of the last advance, seconds run since the last Start (never above Interval).
    virtual float DeltaTime() const = 0;
    virtual float Time() const = 0;
    virtual bool IsRunning() const = 0;
    virtual float Interval() const = 0;
    virtual void SetInterval(float interval) = 0;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace Vesk
