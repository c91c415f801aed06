#pragma once
// One reward kind's icon: {"RewardType":0,"Sprite":"IconKey"}, the sprite named as the data
// folder's sprites are.
#include "engine/render/Sprite.h"
#include "game/data/rewards/LevelRewardType.h"

#include <memory>
#include <string>

namespace Vesk::Quillo {

struct LevelRewardItem {
    LevelRewardType RewardType = LevelRewardType::None;
    std::string SpriteName;

    // The icon, loaded on first use; null when no sprite of that name is packaged.
    std::shared_ptr<Engine::Sprite> Sprite() const;

    template <class V> void Fields(V& v) {
        v("RewardType", RewardType);
        v("Sprite", SpriteName);
    }

private:
    mutable std::shared_ptr<Engine::Sprite> _sprite;
};

} // namespace Vesk::Quillo
