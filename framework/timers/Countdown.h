#pragma once
// Counts a value down from Interval to zero over a timer of its own.
#include "framework/timers/ICountdown.h"
#include "framework/timers/ITimer.h"

#include <chrono>
#include <memory>

namespace Vesk {

class Countdown : public ICountdown {
public:
    Countdown();
    // Stops the timer so that it leaves the manager's list and never calls back here.
    ~Countdown() override;
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    // Seconds left, and the same in whole milliseconds.
    float Value() const override { return _value; }
    std::chrono::milliseconds TimeSpan() const override { return _timeSpan; }
    float Interval() const override { return _timer->Interval(); }
    // While running, the seconds left move by the change.
    void SetInterval(float interval) override;
    bool IsRunning() const override { return _timer->IsRunning(); }

    // Only with an Interval above 0 and not while running.
    void Start() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

private:
    void SetValue(float value);

    std::shared_ptr<ITimer> _timer;
    Engine::EventToken _updatedToken = 0;
    Engine::EventToken _elapsedToken = 0;
    float _value = 0;
    std::chrono::milliseconds _timeSpan{0};
};

} // namespace Vesk
