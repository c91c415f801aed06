#pragma once
// A hit of 1: the item belongs to a matched group, a booster removed its picture or its wide block broke up.
#include "game/board/items/IDamaging.h"

#include <memory>

namespace Vesk::Quillo {

class MatchedDamaging : public IDamaging {
public:
    int32_t Damage() const override { return 1; }
    static DamagingPtr Make() { return std::make_shared<MatchedDamaging>(); }
};

} // namespace Vesk::Quillo
