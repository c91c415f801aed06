#pragma once
// Animates the anchored position of its object's UI rectangle; each Execute replaces the running tween.
#include "engine/core/Math.h"

namespace Vesk::Tweener {

class IAnchoredPositionTweener {
public:
    virtual ~IAnchoredPositionTweener() = default;
    virtual void Execute(Engine::Vector2 position) = 0;
    virtual void Pause(bool paused) = 0;
};

} // namespace Vesk::Tweener
