#pragma once
// Moves its object's world position to a target with the authored timing (0.3 s, InOutBack, one
// pass by default). Each Execute ends the running tween without completing it and starts from
// where the object is; a paused tween is left as it is and no longer controlled.
#include "framework/BaseBehaviour.h"
#include "framework/tweener/IPositionTweener.h"
#include "framework/tweener/TweenerBehaviour.h"

namespace Vesk::Tweener {

class PositionTweener : public TweenerBehaviour<BaseBehaviour>, public IPositionTweener {
public:
    static constexpr float DefaultDuration = 0.3f;
    static constexpr Engine::Ease DefaultEase = Engine::Ease::InOutBack;

    PositionTweener() : TweenerBehaviour(DefaultDuration, DefaultEase) {}

    void Execute(Engine::Vector3 position) override;
    void Pause(bool paused) override { PauseTween(paused); }
};

} // namespace Vesk::Tweener
