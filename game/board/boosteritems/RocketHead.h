#pragma once
// One of the two heads a rocket splits into. A head flies on its own along its axis once set
// moving and, once its self-destruction timer has started, destroys its object when the time is
// up, so that it can leave the board after its rocket is gone. The kinds say only which axis.
#include "framework/BaseBehaviour.h"

#include <cstdint>

namespace Vesk::Quillo {

class RocketHead : public BaseBehaviour {
public:
    enum class Axis { X, Y };

    using BaseBehaviour::Destruct;
    // Destroys the head's object once duration seconds have passed.
    void Destruct(float duration);
    // Starts moving at speed world units per second; factor (+1 or -1) is the direction.
    void Move(float speed, int32_t factor);
    bool IsMoving() const { return _isMove; }

protected:
    explicit RocketHead(Axis axis) : _axis(axis) {}
    void OnFrame() override;

    bool _isTimeStarted = false;
    float _duration = 0; // seconds left

private:
    Axis _axis;
    float _speed = 0;
    bool _isMove = false;
    int32_t _factor = 1;
};

} // namespace Vesk::Quillo
