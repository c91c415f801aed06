#pragma once
// Whether the player has been shown the bubble about the treasure chest, which opens on the first
// key a won level reveals and never again.
#include "framework/serialization/PrefsData.h"

namespace Vesk::Quillo {

class SuccessTreasureInfoPrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SuccessTreasureInfoPrefsData")

    bool Activated = false;

    template <class V> void Fields(V& v) { v("Activated", Activated); }

protected:
    void OnReset() override { Activated = false; }
};

} // namespace Vesk::Quillo
