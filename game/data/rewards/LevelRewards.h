#pragma once
// The icons of the reward kinds (data/LevelRewards.json), loaded by the asset's name on first use
// and kept until the world is reset. A missing or unreadable asset is logged as an error and
// gives no icons.
#include "engine/core/TypeName.h"
#include "game/data/rewards/LevelRewardItem.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class LevelRewards {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.LevelRewards")
    static constexpr std::string_view AssetName = "LevelRewards";

    static const LevelRewards& Instance();

    const std::vector<LevelRewardItem>& Items() const { return _items; }
    // The first row of the kind; null when there is none.
    const LevelRewardItem* GetLevelRewardItem(LevelRewardType type) const;
    // That row's icon; null when there is no row or no such sprite.
    std::shared_ptr<Engine::Sprite> GetSprite(LevelRewardType type) const;

    template <class V> void Fields(V& v) { v("Items", _items); }

    // Tests: use these icons (null forgets them, so the next use loads the file again).
    static void SetInstanceForTests(std::unique_ptr<LevelRewards> data);

private:
    std::vector<LevelRewardItem> _items;
};

} // namespace Vesk::Quillo
