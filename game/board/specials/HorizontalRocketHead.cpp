/*
 * Slides a rocket head along x each frame once Move has set its speed and direction.
 */
#include "game/board/specials/HorizontalRocketHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vesk::Quillo {

void HorizontalRocketHead::Move(float speed, int32_t factor) {
    _speed = speed;
    _factor = factor;
    _isMove = true;
}

void HorizontalRocketHead::OnFrame() {
    if (_isMove) {
        Engine::Transform& transform = GetTransform();
        Engine::Vector3 position = transform.Position();
        // Frame time makes the speed per second: speed 10, factor -1 and 0.5 s shift x by -5.
        position.x += _speed * static_cast<float>(_factor) * Engine::Time::DeltaTime();
        transform.SetPosition(position);
    }
    RocketHead::OnFrame();
}

} // namespace Vesk::Quillo
