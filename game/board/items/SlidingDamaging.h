#pragma once
// A hit of 1: the sliding block the item belongs to broke.
#include "game/board/items/IDamaging.h"

#include <memory>

namespace Vesk::Quillo {

class SlidingDamaging : public IDamaging {
public:
    int32_t Damage() const override { return 1; }
    static DamagingPtr Make() { return std::make_shared<SlidingDamaging>(); }
};

} // namespace Vesk::Quillo
