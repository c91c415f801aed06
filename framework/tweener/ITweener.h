#pragma once
// An authored tween on a component: code that moves or scales an object asks the object for one
// and sets the value at once when there is none.
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Vesk::Tweener {

class ITweener {
public:
    virtual ~ITweener() = default;
    // When a tween started by Execute completes (not when it is replaced or killed).
    virtual Engine::Event<>& Completed() = 0;
    virtual bool IsPlaying() const = 0;
    virtual float Delay() const = 0;
    virtual void SetDelay(float seconds) = 0;
    virtual float Duration() const = 0;
    virtual void SetDuration(float seconds) = 0;
    virtual Engine::Ease Ease() const = 0;
    virtual void SetEase(Engine::Ease ease) = 0;
    // The number of passes; 1 plays once, so the loop type matters only above that.
    virtual int Loop() const = 0;
    virtual void SetLoop(int passes) = 0;
    virtual Engine::LoopType LoopType() const = 0;
    virtual void SetLoopType(Engine::LoopType loopType) = 0;
};

} // namespace Vesk::Tweener
