#include "framework/timers/Countdown.h"

#include "framework/timers/TimerManager.h"

#include <cmath>

namespace Vesk {

Countdown::Countdown() : _timer(TimerManager::CreateTimer()) {
    _updatedToken = _timer->Updated.Add([this](ITimer& timer) {
        SetValue(_value - timer.DeltaTime());
        Updated.Raise(_value);
    });
    _elapsedToken = _timer->Elapsed.Add([this](ITimer&) {
        SetValue(0);
        Elapsed.Raise();
    });
}

Countdown::~Countdown() {
    _timer->Updated.Remove(_updatedToken);
    _timer->Elapsed.Remove(_elapsedToken);
    // Paused timers stay listed, so stop whatever the state.
    _timer->Stop();
}

void Countdown::SetInterval(float interval) {
    if (_timer->IsRunning()) SetValue(_value + (interval - _timer->Interval()));
    _timer->SetInterval(interval);
}

void Countdown::Start() {
    if (!(Interval() > 0) || _timer->IsRunning()) return;
    SetValue(Interval());
    _timer->Start();
    Started.Raise();
}

void Countdown::Stop() {
    _timer->Stop();
    SetValue(0);
    Stopped.Raise();
}

void Countdown::Pause() {
    _timer->Pause();
    Paused.Raise();
}

void Countdown::Resume() {
    _timer->Resume();
    Resumed.Raise();
}

void Countdown::SetValue(float value) {
    _value = value;
    _timeSpan = std::chrono::milliseconds(std::llround(static_cast<double>(value) * 1000.0));
}

} // namespace Vesk
