/*
 * Joins the behaviour of BaseDefaultItem with the shuffle family that limits which tiles it may
 * trade cells with; the class itself supplies only its type name and its template.
 */
#pragma once
// The plain picture tile.
#include "engine/core/TypeName.h"
#include "game/board/kinds/BaseDefaultItem.h"
#include "game/board/kinds/IDefaultShuffleItem.h"
#include "game/board/items/IHammerItem.h"

namespace Vesk::Quillo {

class DefaultItem : public BaseDefaultItem, public IDefaultShuffleItem, public IHammerItem {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.DefaultItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
};

} // namespace Vesk::Quillo
