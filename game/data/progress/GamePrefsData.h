#pragma once
// The game record: the treasure keys the player holds. Saves itself on every change.
#include "game/data/progress/PropertyChanged.h"

#include "framework/serialization/PrefsData.h"

#include <cstdint>

namespace Vesk::Quillo {

class GamePrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.GamePrefsData")

    PropertyChangedEvent PropertyChanged;

    int32_t KeyCount() const { return _keyCount; }
    void SetKeyCount(int32_t value);

    // A stored negative count is logged and read as no keys.
    void OnReaded() override;

    template <class V> void Fields(V& v) { v("KeyCount", _keyCount); }

protected:
    void OnReset() override;

private:
    int32_t _keyCount = 0;
};

} // namespace Vesk::Quillo
