#pragma once
// A value counted down to zero, as widgets see it: what is left, whether it runs, and its news.
#include "engine/core/Event.h"

#include <chrono>

namespace Vesk {

class ICountdown {
public:
    virtual ~ICountdown() = default;

    Engine::Event<> Started;
    Engine::Event<> Stopped;
    Engine::Event<> Paused;
    Engine::Event<> Resumed;
    Engine::Event<> Elapsed;
    Engine::Event<float> Updated;

    // Seconds left, and the same in whole milliseconds.
    virtual float Value() const = 0;
    virtual std::chrono::milliseconds TimeSpan() const = 0;
    virtual float Interval() const = 0;
    virtual void SetInterval(float interval) = 0;
    virtual bool IsRunning() const = 0;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace Vesk
