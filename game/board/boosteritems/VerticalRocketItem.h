#pragma once
// The rocket that clears its column: its heads fly up and down, only the cells that hold a tile
// when it goes off are queued, and a queued cell whose tile has gone meanwhile is skipped.
#include "engine/core/TypeName.h"
#include "game/board/boosteritems/RocketItem.h"
#include "game/board/boosteritems/VerticalRocketHead.h"

namespace Vesk::Quillo {

class VerticalRocketItem : public RocketItem {
public:
    static constexpr Line Column{
        RocketHead::Axis::Y, {{{"UpRocket", "RocketHeadUp", 1}, {"DownRocket", "RocketHeadDown", -1}}}, true};

    QUILLO_TYPE_NAME("Vesk.Quillo.VerticalRocketItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    VerticalRocketItem() : RocketItem(Column) {}
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    VerticalRocketHead* UpRocket() const { return static_cast<VerticalRocketHead*>(Head(0)); }
    VerticalRocketHead* DownRocket() const { return static_cast<VerticalRocketHead*>(Head(1)); }
};

} // namespace Vesk::Quillo
