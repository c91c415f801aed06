// The authored picture-set list (AssetData.json). Whatever is wrong is logged and replaced; every
// set that is read must then be safe to use as the game uses it.
#include "game/data/pictures/AssetData.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vesk::Quillo;
    AssetData sets = AssetData::Parse(Fuzz::Text(data, size), "AssetData.json");
    for (size_t i = 0; i < sets.Assets.size(); ++i) {
        const Asset& asset = sets.Assets[i];
        for (int32_t shown : asset.IndexesOfImagesShown)
            if (shown < 0 || static_cast<size_t>(shown) >= asset.SpritePaths.size())
                Fuzz::Broken("a preview position outside its set was kept");
        if (asset.AssetName != AssetName::None && sets.GetIndex(asset.AssetName) != static_cast<int32_t>(i))
            Fuzz::Broken("a set name was kept twice");
    }
    (void)sets.GetAssets();
    return 0;
}
