#include "framework/tweener/ScaleTweener.h"

namespace Vesk::Tweener {

void ScaleTweener::Execute(Engine::Vector3 scale) {
    KillPlayingTween();
    Begin(Engine::Tween::Scale(static_cast<Engine::Component*>(this), scale, Duration()));
}

} // namespace Vesk::Tweener
