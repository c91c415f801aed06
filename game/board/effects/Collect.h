#pragma once
// The plain collectable: the "Collect" sprite, drawn above the board and its effects.
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "game/board/effects/BaseCollect.h"

namespace Vesk::Quillo {

class Collect : public BaseCollect {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.Collect")

    static constexpr int SortingOrder = 100;

    Collect() = default;
    // The packaged template "Collect".
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
};

} // namespace Vesk::Quillo
