#pragma once
// The player's state of one picture set: its current type (the authored type while locked,
// Default once unlocked), the authored type, the amount copied from the authored set (for a set
// unlocked by videos, the videos still due), whether it takes part in the draw of the set a level
// shows, and its set index.
#include "game/data/pictures/AssetName.h"
#include "game/data/pictures/AssetType.h"

#include <cstdint>
#include <string>

namespace Vesk::Quillo {

struct ChooseImageData {
    Quillo::AssetName AssetName = Quillo::AssetName::None;
    Quillo::AssetType AssetType = Quillo::AssetType::Default;
    Quillo::AssetType DefaultAssetType = Quillo::AssetType::Default;
    std::string Amount;
    bool Selected = false;
    int32_t Index = -1;

    bool IsLocked() const { return AssetType != Quillo::AssetType::Default; }
    // Unlocked sets are selected.
    void Unlocked() {
        Selected = true;
        AssetType = Quillo::AssetType::Default;
    }
    void Locked() {
        Selected = false;
        AssetType = DefaultAssetType;
    }

    template <class V> void Fields(V& v) {
        v("AssetName", AssetName);
        v("AssetType", AssetType);
        v("DefaultAssetType", DefaultAssetType);
        v("Amount", Amount);
        v("Selected", Selected);
        v("Index", Index);
    }
};

} // namespace Vesk::Quillo
