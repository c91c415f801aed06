#pragma once
// The rocket that clears its row: its heads fly left and right, every playable cell of the row is
// queued on each side, and a cell found empty is simply passed.
#include "engine/core/TypeName.h"
#include "game/board/boosteritems/HorizontalRocketHead.h"
#include "game/board/boosteritems/RocketItem.h"

namespace Vesk::Quillo {

class HorizontalRocketItem : public RocketItem {
public:
    static constexpr Line Row{RocketHead::Axis::X,
                              {{{"LeftRocket", "RocketHeadLeft", -1}, {"RightRocket", "RocketHeadRight", 1}}},
                              false};

    QUILLO_TYPE_NAME("Vesk.Quillo.HorizontalRocketItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    HorizontalRocketItem() : RocketItem(Row) {}
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    HorizontalRocketHead* LeftRocket() const { return static_cast<HorizontalRocketHead*>(Head(0)); }
    HorizontalRocketHead* RightRocket() const { return static_cast<HorizontalRocketHead*>(Head(1)); }
};

} // namespace Vesk::Quillo
