#pragma once
// The other cells of a block, as the kinds that break a whole block at once walk them: every cell
// reached along Left links, then every cell reached along Right links. Held weakly, so that a cell
// destroyed while its neighbours take their hits reads as nothing.
#include "engine/core/Ref.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/IDamaging.h"

#include <vector>

namespace Vesk::Quillo {

class BlockCells {
public:
    static std::vector<Engine::Ref<AnchoredItem>> Others(const AnchoredItem& item);
    // One hit of the cause (a fresh one each, made by make) to each other cell, in walking order.
    static void HitOthers(const AnchoredItem& item, DamagingPtr (*make)());
    // The same cause handed on to each other cell.
    static void HitOthers(const AnchoredItem& item, const DamagingPtr& damaging);
};

} // namespace Vesk::Quillo
