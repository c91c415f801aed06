#pragma once
// The authored picture sets, packaged as "AssetData.json" in the data folder:
//
//   {"Assets": [{"AssetName": "Communication", "AssetType": "Default",
//                "IndexesOfImagesShown": [0, 1, 2, 3, 4], "Amount": "", "BackgroundColor": "#DCEBFF",
//                "Sprites": ["picturesets/Communication/0.png", ...]}, ...]}
//
// A set's position in the list is its set index, which level definitions keep. Names and types
// may be written as member names or numbers. The file is checked as it is read: what is wrong is
// logged with the set's position and replaced (an unknown or repeated name by None, which keeps
// the position but is never offered to the player; an unknown type by Default; a colour by
// white; preview positions outside the set are dropped).
#include "game/data/pictures/Asset.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class AssetData {
public:
    static constexpr std::string_view FileName = "AssetData.json";

    std::vector<Asset> Assets;

    // Nothing when absent.
    const Asset* GetAsset(Quillo::AssetName name) const;
    const Asset* GetAsset(int32_t index) const;
    // -1 when absent.
    int32_t GetIndex(Quillo::AssetName name) const;
    // The sets that are not VIP sets.
    std::vector<const Asset*> GetAssets() const;

    // From the packaged file; no sets (and an error logged) when it cannot be read.
    static AssetData Load();
    static AssetData Parse(std::string_view text, std::string_view source);
};

} // namespace Vesk::Quillo
