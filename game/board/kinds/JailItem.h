#pragma once
// A picture tile behind a jail door, taken by one hit while the door is open.
#include "engine/core/TypeName.h"
#include "game/board/kinds/BaseJailItem.h"
#include "game/board/kinds/IJailShuffleItem.h"

namespace Vesk::Quillo {

class JailItem : public BaseJailItem, public IJailShuffleItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.JailItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
};

} // namespace Vesk::Quillo
