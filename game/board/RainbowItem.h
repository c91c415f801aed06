#pragma once
// The rainbow: a wild picture that joins a match of any picture. Its picture index is 999 and it is
// the same as any other live item, so the match search lets it into every group.
#include "engine/core/TypeName.h"
#include "game/board/BoosterItem.h"
#include "game/board/IItemMatchDuration.h"
#include "game/board/IMatchBooster.h"
#include "game/board/ISpriteItem.h"
#include "game/board/ItemAsset.h"

namespace Vesk::Quillo {

class RainbowItem : public BoosterItem, public ISpriteItem, public IMatchBooster, public IItemMatchDuration {
public:
    static constexpr int32_t RainbowSpriteIndex = 999;

    QUILLO_TYPE_NAME("Vesk.Quillo.RainbowItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    const ItemAsset& Asset() const override { return _asset; }
    void SetAsset(const ItemAsset& asset) override { _asset = asset; }
    // The rainbow keeps its look whatever the picture set.
    void ResetSprite() override {}
    int32_t MatchKey() const override { return _asset.SpriteIndex; }
    bool IsSame(const Item* other) const override;

    // The length of its effect, which the game mode waits after the match that set it off.
    float Duration() override { return _duration; }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

protected:
    float _duration = 0;

private:
    ItemAsset _asset{RainbowSpriteIndex};
};

} // namespace Vesk::Quillo
