/*
 * Counts a head's timer down by frame time once Destruct(duration) has armed it, then destroys the
 * head through the base class's Destruct.
 */
#include "game/board/specials/RocketHead.h"

#include "engine/core/Time.h"

namespace Vesk::Quillo {

void RocketHead::Destruct(float duration) {
    _isTimeStarted = true;
    _duration = duration;
}

void RocketHead::OnFrame() {
    BaseBehaviour::OnFrame();
    if (!_isTimeStarted) return;
    _duration -= Engine::Time::DeltaTime();
    if (_duration <= 0) {
        _isTimeStarted = false;
        BaseBehaviour::Destruct();
    }
}

} // namespace Vesk::Quillo
