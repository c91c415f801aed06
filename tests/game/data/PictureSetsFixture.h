#pragma once
// Picture sets of the test's own in place of the packaged ones, over a store of the test's own.
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/ChooseImageManager.h"

#include "tests/game/data/RecordStoreFixture.h"

#include <string>
#include <vector>

namespace Testing {

struct TestSet {
    Vesk::Quillo::AssetName Name;
    Vesk::Quillo::AssetType Type;
    std::string Amount;
    int Pictures = 8;
};

class PictureSetsFixture : public RecordStoreFixture {
protected:
    // Each set gets the given number of (empty) pictures.
    static void UseSets(const std::vector<TestSet>& sets) {
        Vesk::Quillo::AssetData data;
        for (const auto& set : sets) {
            Vesk::Quillo::Asset asset;
            asset.AssetName = set.Name;
            asset.AssetType = set.Type;
            asset.Amount = set.Amount;
            asset.SetSprites(Vesk::Quillo::Asset::SpriteList(set.Pictures));
            data.Assets.push_back(std::move(asset));
        }
        Vesk::Quillo::AssetDataManager::SetForTests(std::move(data));
    }
    static std::vector<int> ShownList();
    static void StoreShownList(const std::vector<int>& types);
};

} // namespace Testing
