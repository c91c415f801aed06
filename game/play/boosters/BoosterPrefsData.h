#pragma once
// The player's booster stock: a count per kind, written keyed by the kind's name. A kind appears
// when its count is first read or first granted.
#include "framework/serialization/PrefsData.h"
#include "game/play/boosters/BoosterType.h"

#include <cstdint>
#include <map>

namespace Vesk::Quillo {

class BoosterPrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.BoosterPrefsData")

    std::map<BoosterType, int32_t> Boosters;

    int32_t& operator[](BoosterType type) { return Boosters[type]; }

    template <class V> void Fields(V& v) { v("Boosters", Boosters); }

protected:
    void OnReset() override { Boosters.clear(); }
};

} // namespace Vesk::Quillo
