/*
 * Drives a head frame by frame: Move starts the flight and Destruct the countdown, each
 * independent of the other.
 */
#include "game/board/boosteritems/RocketHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vesk::Quillo {

void RocketHead::Destruct(float duration) {
    _isTimeStarted = true;
    _duration = duration;
}

void RocketHead::Move(float speed, int32_t factor) {
    _speed = speed;
    _factor = factor;
    _isMove = true;
}

void RocketHead::OnFrame() {
    BaseBehaviour::OnFrame();
    if (_isMove) {
        Engine::Transform& transform = GetTransform();
        Engine::Vector3 position = transform.Position();
        // At speed 15 with factor -1, a frame of 0.02 s gives a step of -0.3 units.
        const float step = _speed * static_cast<float>(_factor) * Engine::Time::DeltaTime();
        (_axis == Axis::X ? position.x : position.y) += step;
        transform.SetPosition(position);
    }
    if (!_isTimeStarted) return;
    _duration -= Engine::Time::DeltaTime();
    if (_duration <= 0) {
        // Cleared first, so a later frame cannot destroy the head again.
        _isTimeStarted = false;
        BaseBehaviour::Destruct();
    }
}

} // namespace Vesk::Quillo
