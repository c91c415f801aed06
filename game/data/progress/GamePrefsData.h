#pragma once
// The game record: the treasure keys the player holds. Saves itself on every change.
#include "game/data/progress/PropertyChanged.h"

#include "framework/serialization/PrefsData.h"

#include <cstdint>

namespace Vesk::Quillo {

class GamePrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.GamePrefsData")

    // Far more keys than a player can win; a stored count beyond it is not the player's.
    static constexpr int32_t MaxKeyCount = 1'000'000;

    PropertyChangedEvent PropertyChanged;

    int32_t KeyCount() const { return _keyCount; }
    void SetKeyCount(int32_t value);

    // A stored count outside 0 to MaxKeyCount is logged and read as no keys.
    void OnReaded() override;

    template <class V> void Fields(V& v) { v("KeyCount", _keyCount); }

protected:
    void OnReset() override;

private:
    int32_t _keyCount = 0;
};

} // namespace Vesk::Quillo
