#pragma once
// The special-item kinds the player has been introduced to, one record each: the pool the game
// mode draws from whenever a match earns a special item. The tips add to it; a fresh record is empty,
// and while it is empty no special item is earned.
#include "framework/serialization/PrefsData.h"
#include "game/board/records/ItemData.h"

#include <memory>
#include <vector>

namespace Vesk::Quillo {

class BoosterItemListPrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.BoosterItemListPrefsData")

    std::vector<std::shared_ptr<ItemData>> Datas;

    template <class V> void Fields(V& v) { v("Datas", Datas); }

protected:
    void OnReset() override { Datas.clear(); }
};

} // namespace Vesk::Quillo
