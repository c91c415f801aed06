#pragma once
// The authored picture sets for the whole run, read from the data folder when first touched.
#include "game/data/pictures/AssetData.h"

#include <cstdint>
#include <vector>

namespace Vesk::Quillo {

class AssetDataManager {
public:
    static const AssetData& Data();

    // Nothing when absent or outside the list.
    static const Asset* GetAsset(AssetName name);
    static const Asset* GetAsset(int32_t index);
    // Copies of the set's pictures; empty for a set that is not there.
    static Asset::SpriteList GetSprites(int32_t index);
    static Asset::SpriteList GetSprites(AssetName name);
    // The set index of an authored set (-1 for a set that is not one of them).
    static int32_t GetIndex(const Asset& asset);
    // Every authored set, in order.
    static std::vector<const Asset*> GetAssets();
    // The pictures of a uniformly drawn set that is not a VIP set (empty when there is none).
    static Asset::SpriteList GetRandomSprites();

    // Tests and tools: use these sets in place of the packaged ones until the world is reset.
    static void SetForTests(AssetData data);
    static void ResetForTests();
};

} // namespace Vesk::Quillo
