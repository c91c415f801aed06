#pragma once
// The frame timers. The level controller calls Update once per frame with the frame time; every
// running timer advances and raises Updated, or Elapsed on the advance that reaches its Interval
// (that advance raises no Updated). Timers join and leave the list only after a pass, so a
// handler may start, stop or finish any timer, itself included, while the list is walked.
// While Paused, Update does nothing at all: no advance and no list change.
#include "framework/timers/ITimer.h"

#include <memory>

namespace Vesk {

class TimerManager {
public:
    class Timer;

    // A timer that is not running and not yet listed. The manager's own Started, Stopped and
    // Elapsed handlers come first, before any the caller adds.
    static std::shared_ptr<ITimer> CreateTimer();
    static std::shared_ptr<ITimer> CreateTimer(float interval);

    static void Update(float deltaTime);

    static bool Paused();
    static void SetPaused(bool paused);

    // Timers in the list, and list changes waiting for the end of a pass (for tests and tools).
    static size_t TimerCount();
    static size_t PendingChangeCount();
};

class TimerManager::Timer : public ITimer {
public:
    explicit Timer(float interval = 0) : _interval(interval) {}

    Engine::Event<ITimer&> Stopped;

    float DeltaTime() const override { return _deltaTime; }
    float Time() const override { return _time; }
    bool IsRunning() const override { return _isRunning; }
    float Interval() const override { return _interval; }
    void SetInterval(float interval) override { _interval = interval; }

    void Start() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    virtual void OnStarted() { Started.Raise(*this); }
    virtual void OnStopped() { Stopped.Raise(*this); }
    virtual void OnPaused() { Paused.Raise(*this); }

private:
    friend class TimerManager;
    // One advance by the manager's pass.
    void Advance(float deltaTime);

    float _interval;
    float _time = 0;
    float _deltaTime = 0;
    bool _isRunning = false;
};

} // namespace Vesk
