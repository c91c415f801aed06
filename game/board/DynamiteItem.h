#pragma once
// A dynamite that hits the eight cells around it when it goes off.
#include "engine/core/TypeName.h"
#include "game/board/BoosterItem.h"

namespace Vesk::Quillo {

class DynamiteItem : public BoosterItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.DynamiteItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
};

} // namespace Vesk::Quillo
