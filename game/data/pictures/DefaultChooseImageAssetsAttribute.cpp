/*
 * Builds the picture-set states of a new player and merges a stored record with the authored sets.
 * The merge walks the fresh states, which fixes both the order and which sets exist, and takes the
 * stored state wherever there is one. Stored progress is kept, while the name, the index and
 * undefined types are put right.
 */
#include "game/data/pictures/DefaultChooseImageAssetsAttribute.h"

#include "game/data/pictures/AssetDataManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vesk::Quillo {

ChooseImageAssets DefaultChooseImageAssetsAttribute::Fresh() {
    ChooseImageAssets assets;
    const auto& authored = AssetDataManager::Data().Assets;
    for (size_t i = 0; i < authored.size(); ++i) {
        const Asset& asset = authored[i];
        // Skipped sets still count in i, so Index stays the position in the authored list: with
        // None at position 1, the neighbours get 0 and 2.
        if (asset.AssetName == AssetName::None) continue; // logged when the sets were read
        auto data = std::make_shared<ChooseImageData>();
        data->AssetType = asset.AssetType;
        data->DefaultAssetType = asset.AssetType;
        data->Amount = asset.Amount;
        data->AssetName = asset.AssetName;
        data->Selected = asset.AssetType == AssetType::Default;
        data->Index = static_cast<int32_t>(i);
        assets.Set(asset.AssetName, std::move(data));
    }
    return assets;
}

ChooseImageAssets DefaultChooseImageAssetsAttribute::GetDefaultValue(const ChooseImageAssets& value,
                                                                     bool& isChanged) const {
    ChooseImageAssets merged;
    for (const auto& [name, fresh] : Fresh()) {
        // This is the object held by value, so the corrections below also show in the record
        // passed in.
        std::shared_ptr<ChooseImageData> stored = value.Find(name);
        if (!stored) {
            merged.Set(name, fresh);
            continue;
        }
        // The stored state must describe the set it is filed under and its place in the list:
        // tiles and levels find their pictures by that index.
        stored->AssetName = name;
        if (stored->Index != fresh->Index) {
            Engine::Log::Info(Engine::Format("Picture set {0} moved from set index {1} to {2}.",
                                             Engine::EnumName(name), stored->Index, fresh->Index));
            stored->Index = fresh->Index;
        }
        for (auto [type, freshType] : {std::pair{&stored->AssetType, fresh->AssetType},
                                       std::pair{&stored->DefaultAssetType, fresh->DefaultAssetType}}) {
            // A stored type that is still defined stays, even when the set is now authored with
            // another type.
            if (Engine::IsEnumDefined(*type)) continue;
            Engine::Log::Warning(Engine::Format(
                "Picture set {0}: stored type {1} names no type; {2} is used.", Engine::EnumName(name),
                Engine::ToUnderlying(*type), Engine::EnumName(freshType)));
            *type = freshType;
        }
        // Amount and Selected stay as stored, so a changed authored Amount does not reach a player
        // who already has the set.
        merged.Set(name, stored);
    }
    isChanged = true;
    return merged;
}

} // namespace Vesk::Quillo
