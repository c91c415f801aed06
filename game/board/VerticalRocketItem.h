#pragma once
// A rocket that clears its column when it goes off.
#include "engine/core/TypeName.h"
#include "game/board/BoosterItem.h"

namespace Vesk::Quillo {

class VerticalRocketItem : public BoosterItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VerticalRocketItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
};

} // namespace Vesk::Quillo
