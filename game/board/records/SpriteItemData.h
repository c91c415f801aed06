#pragma once
// The record of a picture item: its picture, none until the row planner gives it one.
#include "game/board/records/ItemAsset.h"
#include "game/board/records/ItemData.h"

#include <optional>

namespace Vesk::Quillo {

class SpriteItemData : public ItemData {
public:
    std::optional<ItemAsset> Asset;

    // Gives the record its own copy of the picture.
    virtual void Initialize(const ItemAsset& asset) { Asset = ItemAsset(asset.SpriteIndex); }

    template <class V> void Fields(V& v) {
        ItemData::Fields(v);
        v("Asset", Asset);
    }

protected:
    SpriteItemData() = default;
};

} // namespace Vesk::Quillo
