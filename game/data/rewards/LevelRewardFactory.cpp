/*
 * Reads the attributes stored beside each kind in the LevelRewardType table, so a new kind is
 * wired up there and needs no switch here. A kind without the attribute gives null or nullopt.
 */
#include "game/data/rewards/LevelRewardFactory.h"

#include "framework/EnumExtension.h"

namespace Vesk::Quillo {

std::unique_ptr<BaseLevelCompletedReward> LevelRewardFactory::Create(LevelRewardType type) {
    const auto* attribute =
        EnumExtension::GetCustomAttribute<CustomTypeAttribute<BaseLevelCompletedReward>>(type);
    return attribute ? attribute->Create() : nullptr;
}

std::optional<std::string_view> LevelRewardFactory::PopupClassName(LevelRewardType type) {
    if (const auto* popup = EnumExtension::GetCustomAttribute<CustomPopupTypeAttribute>(type))
        return popup->ClassName;
    return std::nullopt;
}

} // namespace Vesk::Quillo
