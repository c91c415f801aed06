/*
 * Fills one cached picture list on first use and answers from it afterwards; SetSprites replaces
 * that list, so the paths are then not loaded.
 */
#include "game/data/pictures/Asset.h"

namespace Vesk::Quillo {

const Asset::SpriteList& Asset::Sprites() const {
    if (!_sprites) {
        SpriteList loaded;
        loaded.reserve(SpritePaths.size());
        for (const auto& path : SpritePaths)
            loaded.push_back(Engine::Sprite::LoadAsset(path));
        _sprites = std::move(loaded);
    }
    return *_sprites;
}

void Asset::SetSprites(SpriteList sprites) {
    _sprites = std::move(sprites);
}

// Counts the paths before loading, which gives the same number because loading keeps one entry per
// path.
size_t Asset::SpriteCount() const {
    return _sprites ? _sprites->size() : SpritePaths.size();
}

Asset::SpriteList Asset::GetShownSprites() const {
    const SpriteList& sprites = Sprites();
    SpriteList shown;
    for (int32_t index : IndexesOfImagesShown)
        if (index >= 0 && static_cast<size_t>(index) < sprites.size()) shown.push_back(sprites[index]);
    return shown;
}

} // namespace Vesk::Quillo
