#pragma once
// The localization terms of the picture-set chooser and of the picture-set-unlocked popup. Each
// must be in the packaged localization asset in every language it offers.
#include <array>
#include <string_view>

namespace Vesk::Quillo::ChooserTerms {

// {0} is the number of sets that must stay selected.
inline constexpr std::string_view Description = "Choose Images Description";
inline constexpr std::string_view UnlockedTitle = "New Pictures";
inline constexpr std::string_view UnlockedText = "Picture Set Unlocked";
inline constexpr std::string_view Customize = "Customize";

inline constexpr std::array<std::string_view, 4> All{Description, UnlockedTitle, UnlockedText, Customize};

} // namespace Vesk::Quillo::ChooserTerms
