/*
 * Fills one row of the chooser from a picture-set record: Initialize adds the preview tiles first
 * and the button after them, each under its own container. Tile pictures come from the authored
 * asset that the record names, the button template from the record's current type. The two steps
 * check their inputs separately, so a row whose asset is missing still gets its button.
 */
#include "game/hud/chooser/ChooseImagesItem.h"

#include "engine/core/EnumTable.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/AssetType.h"
#include "game/hud/chooser/ChooseAssetItem.h"

#include <string>

namespace Vesk::Quillo {

void ChooseImagesItem::Initialize(const std::shared_ptr<ChooseImageData>& data) {
    CreateSprites(data);
    CreateButton(data);
}

void ChooseImagesItem::CreateSprites(const std::shared_ptr<ChooseImageData>& data) {
    Engine::GameObject* container = _imageContainer.Get();
    if (!container || !data) return;
    const Asset* asset = AssetDataManager::GetAsset(data->AssetName);
    if (!asset) {
        Engine::Log::Warning(Engine::Format("Picture set {0} is not authored; its row shows no pictures.",
                                            Engine::EnumName(data->AssetName)));
        return;
    }
    const Asset::SpriteList& sprites = asset->Sprites();
    // The tiles are added to whatever the container already holds, so a second call would repeat
    // them.
    for (int32_t position : asset->IndexesOfImagesShown) {
        auto* tile = Engine::Templates::Instantiate<ChooseAssetItem>(std::string(TileTemplate), container);
        if (!tile) return;
        tile->GetTransform().SetLocalPosition(Engine::Vector3(0, 0, 0));
        tile->GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
        // A negative position becomes a huge size_t, so the one comparison below catches both
        // ends: with 8 sprites, 8 and -1 both give a tile without a picture.
        const auto at = static_cast<size_t>(position);
        tile->Initialize(at < sprites.size() ? sprites[at] : nullptr, asset->BackgroundColor);
    }
}

void ChooseImagesItem::CreateButton(const std::shared_ptr<ChooseImageData>& data) {
    Engine::GameObject* container = _buttonContianer.Get();
    if (!container || !data) return;
    const std::string name(Engine::GetEnumEntry(data->AssetType).Info.ChooseButton);
    auto* button = Engine::Templates::Instantiate<ChooseImageButton>(name, container);
    if (!button) {
        Engine::Log::Error(Engine::Format("Chooser button template {0} not found.", name));
        return;
    }
    _chooseButton = Engine::Ref<ChooseImageButton>(button);
    button->Initialize(data);
}

} // namespace Vesk::Quillo
