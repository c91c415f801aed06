#pragma once
// A record of game modes already shown to the player. Kept so that stores written by versions that
// used it still read; nothing reads or writes it now.
#include "game/data/progress/ForwardTypes.h"

#include "framework/serialization/PrefsData.h"

#include <vector>

namespace Vesk::Quillo {

class ShownGameModePrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ShownGameModePrefsData")

    std::vector<GameModeType> Modes;

    template <class V> void Fields(V& v) { v("Modes", Modes); }

protected:
    void OnReset() override { Modes.clear(); }
};

} // namespace Vesk::Quillo
