#pragma once
// One authored picture set: its name, how it unlocks, the positions of its preview pictures, the
// unlock amount (a level ID, a number of videos or a product id, by type), the tint of its tiles
// and its pictures. A tile's picture index is a position in Sprites.
//
// The pictures are named by their path inside the data folder and loaded when first asked for,
// so a run pays only for the sets it shows. A picture that cannot be loaded keeps its position
// (as null) so that every other index still names the same picture.
#include "game/data/pictures/AssetName.h"
#include "game/data/pictures/AssetType.h"

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vesk::Quillo {

class Asset {
public:
    using SpriteList = std::vector<std::shared_ptr<Engine::Sprite>>;

    Quillo::AssetName AssetName = Quillo::AssetName::None;
    Quillo::AssetType AssetType = Quillo::AssetType::Default;
    std::vector<int32_t> IndexesOfImagesShown{0, 1, 2, 3, 4};
    std::string Amount;
    Engine::Color BackgroundColor = Engine::Color::White();
    std::vector<std::string> SpritePaths;

    // The pictures, loaded through Engine::Sprite::LoadAsset on the first call.
    const SpriteList& Sprites() const;
    // Pictures given directly instead of by path (tools, tests).
    void SetSprites(SpriteList sprites);
    size_t SpriteCount() const;

    // The preview pictures, in the order of IndexesOfImagesShown; positions outside the set are
    // left out.
    SpriteList GetShownSprites() const;

private:
    mutable std::optional<SpriteList> _sprites;
};

} // namespace Vesk::Quillo
