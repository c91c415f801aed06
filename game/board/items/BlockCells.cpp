/*
 * Gathers a block's other cells by following links outward from one item, then hits them through
 * TakeDamage. The list is complete before the first hit, so links that change meanwhile do not
 * alter who is visited.
 */
#include "game/board/items/BlockCells.h"

#include <algorithm>

namespace Vesk::Quillo {

std::vector<Engine::Ref<AnchoredItem>> BlockCells::Others(const AnchoredItem& item) {
    // The starting item counts as seen, so it is never returned: from B in A-B-C the result is A,
    // C.
    std::vector<AnchoredItem*> seen{const_cast<AnchoredItem*>(&item)};
    std::vector<Engine::Ref<AnchoredItem>> others;
    auto walk = [&](AnchoredItem* (AnchoredItem::*next)() const) {
        // A ring of links ends the walk rather than looping.
        for (AnchoredItem* cell = (item.*next)(); cell; cell = (cell->*next)()) {
            if (std::find(seen.begin(), seen.end(), cell) != seen.end()) break;
            seen.push_back(cell);
            others.emplace_back(cell);
        }
    };
    walk(&AnchoredItem::Left);
    walk(&AnchoredItem::Right);
    return others;
}

void BlockCells::HitOthers(const AnchoredItem& item, DamagingPtr (*make)()) {
    for (const Engine::Ref<AnchoredItem>& cell : Others(item))
        if (AnchoredItem* other = cell.Get()) other->TakeDamage(make());
}

void BlockCells::HitOthers(const AnchoredItem& item, const DamagingPtr& damaging) {
    for (const Engine::Ref<AnchoredItem>& cell : Others(item))
        if (AnchoredItem* other = cell.Get()) other->TakeDamage(damaging);
}

} // namespace Vesk::Quillo
