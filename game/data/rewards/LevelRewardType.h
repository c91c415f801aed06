#pragma once
// The kinds of level-end reward, each naming the class that grants it and, for what the treasure
// chest can pay out, the popup that shows it. The booster kinds share their names with the
// booster kinds of the same boosters; RemoveTopItems is never a reward.
#include "engine/core/EnumTable.h"
#include "framework/serialization/CustomTypeAttribute.h"
#include "game/data/progress/ForwardTypes.h"
#include "game/data/rewards/AssetLevelCompletedReward.h"
#include "game/data/rewards/BaseLevelCompletedReward.h"
#include "game/data/rewards/BoosterLevelCompletedReward.h"
#include "game/data/rewards/CustomPopupTypeAttribute.h"
#include "game/data/rewards/KeyLevelCompletedReward.h"

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>

namespace Vesk::Quillo {

enum class LevelRewardType : int32_t {
    None = -1,
    Key = 0,
    Shuffle = 1,
    RemoveSameItems = 2,
    ChangeImages = 3,
    Hammer = 4,
    Asset = 5,
};

using LevelRewardTypeData = std::tuple<std::optional<CustomTypeAttribute<BaseLevelCompletedReward>>,
                                       std::optional<CustomPopupTypeAttribute>>;

namespace LevelRewardBoosters {
// The booster kinds' numbers (defined with the boosters in the play room).
constexpr BoosterType Shuffle = static_cast<BoosterType>(0);
constexpr BoosterType Hammer = static_cast<BoosterType>(1);
constexpr BoosterType RemoveSameItems = static_cast<BoosterType>(2);
constexpr BoosterType ChangeImages = static_cast<BoosterType>(3);
} // namespace LevelRewardBoosters

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::LevelRewardType> {
    using T = Vesk::Quillo::LevelRewardType;
    using Base = Vesk::Quillo::BaseLevelCompletedReward;
    using Booster = Vesk::Quillo::BoosterLevelCompletedReward;
    static constexpr std::string_view Name = "LevelRewardType";
    static constexpr Vesk::Quillo::CustomPopupTypeAttribute BoosterPopup{"TreasureBoosterPopupView"};
    static constexpr Vesk::Quillo::CustomPopupTypeAttribute AssetPopup{"UnlockedAssetPopupView"};

    template <Vesk::Quillo::BoosterType Kind> static Vesk::Quillo::LevelRewardTypeData BoosterReward() {
        return {Vesk::Quillo::CustomType<Booster, Base, Kind>(), BoosterPopup};
    }

    static inline const std::array<Engine::EnumEntry<T, Vesk::Quillo::LevelRewardTypeData>, 7> Table{{
        {T::None, "None", {}},
        {T::Key,
         "Key",
         {Vesk::Quillo::CustomType<Vesk::Quillo::KeyLevelCompletedReward, Base>(), std::nullopt}},
        {T::Shuffle, "Shuffle", BoosterReward<Vesk::Quillo::LevelRewardBoosters::Shuffle>()},
        {T::RemoveSameItems, "RemoveSameItems",
         BoosterReward<Vesk::Quillo::LevelRewardBoosters::RemoveSameItems>()},
        {T::ChangeImages, "ChangeImages", BoosterReward<Vesk::Quillo::LevelRewardBoosters::ChangeImages>()},
        {T::Hammer, "Hammer", BoosterReward<Vesk::Quillo::LevelRewardBoosters::Hammer>()},
        {T::Asset,
         "Asset",
         {Vesk::Quillo::CustomType<Vesk::Quillo::AssetLevelCompletedReward, Base>(), AssetPopup}},
    }};
};
