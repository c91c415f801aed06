#pragma once
// A hit of 1: a group next to the item was removed.
#include "game/board/items/IDamaging.h"

#include <memory>

namespace Vesk::Quillo {

class NeighborDamaging : public IDamaging {
public:
    int32_t Damage() const override { return 1; }
    static DamagingPtr Make() { return std::make_shared<NeighborDamaging>(); }
};

} // namespace Vesk::Quillo
