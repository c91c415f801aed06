#pragma once
// How a picture set unlocks. A set of any other type becomes Default once unlocked. Each member
// names the button the picture-set chooser shows on the set's row; the chooser builds it from the
// template of that name.
//
//   Default   unlocked from the start
//   VIP       when the player becomes VIP
//   Level     when the player wins a level whose ID is at least the set's Amount
//   Rewarded  after Amount rewarded videos watched for it, or when a picture-set reward picks it
//   Shop      when its product (the store product id in Amount) is bought
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vesk::Quillo {

enum class AssetType : int32_t { Default = 0, VIP = 1, Level = 2, Rewarded = 3, Shop = 4 };

struct AssetTypeAttribute {
    std::string_view ChooseButton;
};

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::AssetType> {
    using E = Vesk::Quillo::AssetType;
    using A = Vesk::Quillo::AssetTypeAttribute;
    static constexpr std::string_view Name = "AssetType";
    static constexpr std::array<Engine::EnumEntry<E, A>, 5> Table{{
        {E::Default, "Default", A{"DefaultChooseImageButton"}},
        {E::VIP, "VIP", A{"VIPChooseImageButton"}},
        {E::Level, "Level", A{"LevelChooseImageButton"}},
        {E::Rewarded, "Rewarded", A{"RewardChooseImageButton"}},
        {E::Shop, "Shop", A{"ShopChooseImageButton"}},
    }};
};
