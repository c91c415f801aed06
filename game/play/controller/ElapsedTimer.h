#pragma once
// The play time of one level. It has no clock of its own: the level controller calls Update once
// per frame, and the time only grows while the timer is started and not paused.
namespace Vesk::Quillo {

class ElapsedTimer {
public:
    explicit ElapsedTimer(float value = 0) : _value(value) {}

    float Value() const { return _value; }
    bool IsStarted() const { return _isStarted; }

    void Start() { _isStarted = true; }
    void Resume() { _isStarted = true; }
    void Pause() { _isStarted = false; }
    void Stop() {
        _isStarted = false;
        _value = 0;
    }
    void Update(float deltaTime) {
        if (_isStarted) _value += deltaTime;
    }

private:
    float _value = 0;
    bool _isStarted = false;
};

} // namespace Vesk::Quillo
