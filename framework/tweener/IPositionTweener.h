#pragma once
// Animates its object's world position; each Execute replaces the running tween.
#include "engine/core/Math.h"

namespace Vesk::Tweener {

class IPositionTweener {
public:
    virtual ~IPositionTweener() = default;
    virtual void Execute(Engine::Vector3 position) = 0;
    virtual void Pause(bool paused) = 0;
};

} // namespace Vesk::Tweener
