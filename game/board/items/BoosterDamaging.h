#pragma once
// A hit of 1: a special item hit the item.
#include "game/board/items/IDamaging.h"

#include <memory>

namespace Vesk::Quillo {

class BoosterDamaging : public IDamaging {
public:
    int32_t Damage() const override { return 1; }
    static DamagingPtr Make() { return std::make_shared<BoosterDamaging>(); }
};

} // namespace Vesk::Quillo
