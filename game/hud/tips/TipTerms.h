#pragma once
// Every localization term the one-time tips show. Each must be in the packaged localization asset
// in every language it offers.
#include "framework/localization/TermKeys.h"

#include <array>
#include <string_view>

namespace Vesk::Quillo::TipTerms {

using Keys = Localization::TermKeys;

inline constexpr std::array<std::string_view, 17> All{
    Keys::IntroduceTileBlocks,  Keys::IntroduceFrozen, Keys::IntroduceJail,    Keys::IntroduceJelly,
    Keys::IntroduceSlide,       Keys::IntroduceStone,  Keys::IntroduceVault,   Keys::IntroduceWide,
    Keys::IntroduceWooden,      Keys::IntroduceRocket, Keys::IntroduceRainbow, Keys::IntroduceDynamite,
    Keys::IntroduceTopRow,      Keys::ShuffleTutorial, Keys::HammerTutorial,   Keys::RemoveSameItemsTutorial,
    Keys::ChangeImagesTutorial,
};

} // namespace Vesk::Quillo::TipTerms
