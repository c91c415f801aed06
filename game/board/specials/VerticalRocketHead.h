#pragma once
// A rocket head that flies along its column.
#include "engine/core/TypeName.h"
#include "game/board/specials/RocketHead.h"

namespace Vesk::Quillo {

class VerticalRocketHead : public RocketHead {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VerticalRocketHead")

    void Move(float speed, int32_t factor) override;
    bool IsMoving() const { return _isMove; }

protected:
    void OnFrame() override;

private:
    float _speed = 0;
    bool _isMove = false;
    int32_t _factor = 1;
};

} // namespace Vesk::Quillo
