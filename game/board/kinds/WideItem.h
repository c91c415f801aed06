#pragma once
// The picture cell of a wide block.
#include "engine/core/TypeName.h"
#include "game/board/kinds/BaseWideItem.h"
#include "game/board/kinds/IWideShuffleItem.h"

namespace Vesk::Quillo {

class WideItem : public BaseWideItem, public IWideShuffleItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WideItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
};

} // namespace Vesk::Quillo
