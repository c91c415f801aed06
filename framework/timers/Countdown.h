#pragma once
// Counts a value down from Interval to zero over a timer of its own.
#include "engine/core/Event.h"
#include "framework/timers/ITimer.h"

#include <chrono>
#include <memory>

namespace Vesk {

class Countdown {
public:
    Countdown();
    // Stops the timer so that it leaves the manager's list and never calls back here.
    ~Countdown();
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    Engine::Event<> Started;
    Engine::Event<> Stopped;
    Engine::Event<> Paused;
    Engine::Event<> Resumed;
    Engine::Event<> Elapsed;
    Engine::Event<float> Updated;

    // Seconds left, and the same in whole milliseconds.
    float Value() const { return _value; }
    std::chrono::milliseconds TimeSpan() const { return _timeSpan; }
    float Interval() const { return _timer->Interval(); }
    // While running, the seconds left move by the change.
    void SetInterval(float interval);
    bool IsRunning() const { return _timer->IsRunning(); }

    // Only with an Interval above 0 and not while running.
    void Start();
    void Stop();
    void Pause();
    void Resume();

private:
    void SetValue(float value);

    std::shared_ptr<ITimer> _timer;
    Engine::EventToken _updatedToken = 0;
    Engine::EventToken _elapsedToken = 0;
    float _value = 0;
    std::chrono::milliseconds _timeSpan{0};
};

} // namespace Vesk
