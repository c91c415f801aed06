#pragma once
// A cell of a sliding block (the picture cell, or an empty one when IsOn is false).
#include "engine/core/TypeName.h"
#include "game/board/kinds/BaseSlidingItem.h"
#include "game/board/kinds/ISlidingShuffleItem.h"

namespace Vesk::Quillo {

class SlidingItem : public BaseSlidingItem, public ISlidingShuffleItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SlidingItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
};

} // namespace Vesk::Quillo
