#include "framework/tweener/PositionTweener.h"

namespace Vesk::Tweener {

void PositionTweener::Execute(Engine::Vector3 position) {
    KillPlayingTween();
    Begin(Engine::Tween::Move(static_cast<Engine::Component*>(this), position, Duration()));
}

} // namespace Vesk::Tweener
