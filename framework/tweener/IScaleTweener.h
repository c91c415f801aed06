#pragma once
// Animates its object's local scale; each Execute replaces the running tween.
#include "engine/core/Math.h"

namespace Vesk::Tweener {

class IScaleTweener {
public:
    virtual ~IScaleTweener() = default;
    virtual void Execute(Engine::Vector3 scale) = 0;
    virtual void Pause(bool paused) = 0;
};

} // namespace Vesk::Tweener
