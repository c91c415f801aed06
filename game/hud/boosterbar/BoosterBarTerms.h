/*
 * Names the text keys once, borrowing some from TermKeys and HudTerms and spelling the rest here,
 * then gathers them in one constant array that code can walk without knowing the names.
 */
#pragma once
// Every localization term the booster bar's popups show. Each must be in the packaged
// localization asset in every language it offers.
#include "framework/localization/TermKeys.h"
#include "game/hud/popups/HudTerms.h"

#include <array>
#include <string_view>

namespace Vesk::Quillo::BoosterBarTerms {

inline constexpr std::string_view Free = Localization::TermKeys::Free;
inline constexpr std::string_view Collect = Localization::TermKeys::Collect;
inline constexpr std::string_view Vip = HudTerms::Vip;
inline constexpr std::string_view Shop = HudTerms::Shop;
// These are lookup keys and not the words shown: a spelling changed here must be matched in the
// localization asset.
inline constexpr std::string_view OutOfStock = "Booster Out Of Stock";
inline constexpr std::string_view ShuffleTitle = "Booster Shuffle Title";
inline constexpr std::string_view HammerTitle = "Booster Hammer Title";
inline constexpr std::string_view RemoveSameItemsTitle = "Booster Remove Same Items Title";
inline constexpr std::string_view ChangeImagesTitle = "Booster Change Images Title";
// What each booster does, shown under its offer's title.
inline constexpr std::string_view ShuffleText = Localization::TermKeys::ShuffleTutorial;
inline constexpr std::string_view HammerText = Localization::TermKeys::HammerTutorial;
inline constexpr std::string_view RemoveSameItemsText = Localization::TermKeys::RemoveSameItemsTutorial;
inline constexpr std::string_view ChangeImagesText = Localization::TermKeys::ChangeImagesTutorial;
inline constexpr std::string_view TreasureTitle = "Treasure Title";
inline constexpr std::string_view TreasureText = "Treasure Booster Text";

// The size is written by hand, so a new term needs both its entry here and a higher count. With 15
// entries and a count of 16 the code still compiles and the last element is an empty key; 16
// entries with a count of 15 do not compile.
inline constexpr std::array<std::string_view, 15> All{
    Free,
    Collect,
    Vip,
    Shop,
    OutOfStock,
    ShuffleTitle,
    HammerTitle,
    RemoveSameItemsTitle,
    ChangeImagesTitle,
    ShuffleText,
    HammerText,
    RemoveSameItemsText,
    ChangeImagesText,
    TreasureTitle,
    TreasureText,
};

} // namespace Vesk::Quillo::BoosterBarTerms
