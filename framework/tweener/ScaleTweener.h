#pragma once
// Scales its object (local scale) to a target with the authored timing (1 s, Linear, one pass by
// default): how popups pop in. Each Execute ends the running tween without completing it and
// starts from the current scale; a paused tween is left as it is and no longer controlled.
#include "framework/BaseBehaviour.h"
#include "framework/tweener/IScaleTweener.h"
#include "framework/tweener/TweenerBehaviour.h"

namespace Vesk::Tweener {

class ScaleTweener : public TweenerBehaviour<BaseBehaviour>, public IScaleTweener {
public:
    static constexpr float DefaultDuration = 1.f;
    static constexpr Engine::Ease DefaultEase = Engine::Ease::Linear;

    ScaleTweener() : TweenerBehaviour(DefaultDuration, DefaultEase) {}

    void Execute(Engine::Vector3 scale) override;
    void Pause(bool paused) override { PauseTween(paused); }
};

} // namespace Vesk::Tweener
