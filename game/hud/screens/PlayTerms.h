#pragma once
// Every localization term the play and tutorial screens show. Each must be in the packaged
// localization asset in every language it offers.
#include <array>
#include <string_view>

namespace Vesk::Quillo::PlayTerms {

// Before the level number at the top of the play screen ("Level 12").
inline constexpr std::string_view LevelPrefix = "Level Prefix";
inline constexpr std::string_view SkipTutorial = "Skip Tutorial";
inline constexpr std::string_view TutorialText = "Tutorial Text";

inline constexpr std::array<std::string_view, 3> All{LevelPrefix, SkipTutorial, TutorialText};

} // namespace Vesk::Quillo::PlayTerms
