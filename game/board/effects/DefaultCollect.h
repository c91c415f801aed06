#pragma once
// The level's usual collectable: a decorator around the plain "Collect" look.
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "game/board/effects/Collect.h"
#include "game/board/effects/CollectDecorator.h"

namespace Vesk::Quillo {

class DefaultCollect : public CollectDecorator<Collect> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.DefaultCollect")

    DefaultCollect() = default;
    // The packaged template "DefaultCollect": the decorator over a "Collect" child.
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
};

} // namespace Vesk::Quillo
