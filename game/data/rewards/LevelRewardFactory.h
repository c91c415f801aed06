#pragma once
// Rewards made from their kinds, as the level end and the treasure make them.
#include "game/data/rewards/LevelRewardType.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Vesk::Quillo {

class LevelRewardFactory {
public:
    // A new reward of the kind's class; null for None. Throws Engine::EnumNotFound
    // ("LevelRewardType not found.") for a number naming no kind.
    static std::unique_ptr<BaseLevelCompletedReward> Create(LevelRewardType type);
    // The class name of the popup showing the kind; nothing for None and Key.
    static std::optional<std::string_view> PopupClassName(LevelRewardType type);
};

} // namespace Vesk::Quillo
