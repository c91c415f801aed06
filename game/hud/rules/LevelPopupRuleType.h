#pragma once
// The kinds of end-of-level popup a row of the configuration's end-of-level table may name, each
// with the rule class that decides it. None names no rule: its rows do nothing.
#include "engine/core/EnumTable.h"
#include "framework/serialization/CustomTypeAttribute.h"
#include "game/data/progress/ForwardTypes.h"
#include "game/data/progress/KindNumbers.h"
#include "game/hud/rules/ILevelEndedPopupRule.h"
#include "game/hud/rules/InterstitialPopupRule.h"
#include "game/hud/rules/RatePopupRule.h"
#include "game/hud/rules/ShopPopupRule.h"
#include "game/hud/rules/VIPPopupRule.h"

#include <array>
#include <cstdint>

namespace Vesk::Quillo {

enum class LevelPopupRuleType : int32_t {
    None = 0,
    Rate = 1,
    VIP = 2,
    Interstitial = 3,
    Shop = 4,
};

} // namespace Vesk::Quillo

// Only rule classes can be listed (CustomType checks the family when this table is compiled).
template <> struct Engine::EnumInfo<Vesk::Quillo::LevelPopupRuleType> {
    using T = Vesk::Quillo::LevelPopupRuleType;
    using Rule = Vesk::Quillo::ILevelEndedPopupRule;
    static constexpr std::string_view Name = "LevelPopupRuleType";
    static inline const std::array<Engine::EnumEntry<T, Vesk::Quillo::CustomTypeAttribute<Rule>>, 5> Table{{
        {T::None, "None", {}},
        {T::Rate, "Rate", Vesk::Quillo::CustomType<Vesk::Quillo::RatePopupRule, Rule>()},
        {T::VIP, "VIP", Vesk::Quillo::CustomType<Vesk::Quillo::VIPPopupRule, Rule>()},
        {T::Interstitial, "Interstitial",
         Vesk::Quillo::CustomType<Vesk::Quillo::InterstitialPopupRule, Rule>()},
        {T::Shop, "Shop", Vesk::Quillo::CustomType<Vesk::Quillo::ShopPopupRule, Rule>()},
    }};
};
