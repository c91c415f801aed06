#pragma once
// One of the two heads a rocket splits into. A head flies on its own once set moving and, once
// its self-destruction timer has started, destroys its object when the time is up, so that it
// can leave the board after its rocket is gone.
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class RocketHead : public BaseBehaviour {
public:
    using BaseBehaviour::Destruct;
    // Destroys the head's object once duration seconds have passed.
    void Destruct(float duration);
    // Starts moving at speed world units per second; factor (+1 or -1) is the direction.
    virtual void Move(float speed, int32_t factor) = 0;

protected:
    RocketHead() = default;
    void OnFrame() override;

    bool _isTimeStarted = false;
    float _duration = 0; // seconds left
};

} // namespace Vesk::Quillo
